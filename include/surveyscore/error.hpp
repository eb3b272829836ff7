/*
 * Defines the library's exception, a standard runtime error that also carries a number. A host can
 * catch it as `std::exception` for the text alone, or as this type to compare the number with the
 * constants.
 */
#pragma once

#include <surveyscore/export.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace surveyscore {

/// Every failure of the library: `number()` says which kind, `what()` names the value at fault.
class SURVEYSCORE_API Error : public std::runtime_error {
 public:
  static constexpr std::uint32_t kInvalidArgument = 5;
  static constexpr std::uint32_t kOverflow = 6;
  static constexpr std::uint32_t kOutOfMemory = 7;
  static constexpr std::uint32_t kSubscriptOutOfRange = 9;
  static constexpr std::uint32_t kTypeMismatch = 13;
  static constexpr std::uint32_t kInternal = 51;
  static constexpr std::uint32_t kWriteFailed = 57;
  static constexpr std::uint32_t kDiskFull = 61;
  static constexpr std::uint32_t kUnknownClass = 429;
  static constexpr std::uint32_t kUnknownMember = 438;
  static constexpr std::uint32_t kWrongCall = 450;
  static constexpr std::uint32_t kDuplicateKey = 457;
  // Too large for a signed 32-bit integer, so a host should keep the number unsigned.
  static constexpr std::uint32_t kTemplate = 0x80040000;

  Error(std::uint32_t number, const std::string& message);
  ~Error() override;

  std::uint32_t number() const noexcept { return mNumber; }

 private:
  std::uint32_t mNumber;
};

}  // namespace surveyscore
