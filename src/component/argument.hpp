#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "component/object.hpp"

namespace surveyscore {

/// One of a host's arguments, read as the type that a member needs. An error names the member.
class Argument {
 public:
  Argument(const surveyscore_value& value, std::string_view member)
      : mValue(value), mMember(member) {}

  Variant variant() const;
  bool boolean() const;
  Integer integer() const;
  double number() const;
  /// A position, from 0.
  std::size_t index() const;
  std::string text() const;
  std::shared_ptr<Dictionary> dictionary() const;

 private:
  template <typename Whole>
  Whole narrowed(double number) const;
  double whole_number() const;
  [[noreturn]] void refuse(const std::string& needed) const;

  const surveyscore_value& mValue;
  std::string_view mMember;
};

}  // namespace surveyscore
