#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <surveyscore/surveyscore.hpp>

#include <clocale>
#include <cstdlib>
#include <initializer_list>
#include <iomanip>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace surveyscore {

inline void PrintTo(const Variant& value, std::ostream* out) {
  constexpr const char* kTypes[] = {"Empty", "Null",   "Boolean", "Integer",
                                    "Long",  "Double", "text"};
  *out << kTypes[static_cast<int>(value.type())];
  if (value.is_number()) *out << ' ' << std::setprecision(17) << value.number();
  if (value.is_text()) *out << " \"" << value.text() << '"';
}

/// The error that a call raises; its number is 0 when there is none.
template <typename Call>
Error error_of(Call call) {
  try {
    call();
  } catch (const Error& error) {
    return error;
  }
  return {0, ""};
}

#define EXPECT_ERROR(expected, ...) EXPECT_EQ(error_of([&] { __VA_ARGS__; }).number(), expected##U)

using Entries = std::vector<Dictionary::Entry>;

inline std::shared_ptr<Dictionary> dictionary(const Entries& entries = {}) {
  auto result = std::make_shared<Dictionary>();
  for (const auto& [key, value] : entries) result->Item(key, value);
  return result;
}

/// The keys in order, with a blank between them.
inline std::string keys_of(const Dictionary& source) {
  std::string keys;
  for (const auto& entry : source) keys.append(keys.empty() ? "" : " ").append(entry.key);
  return keys;
}

constexpr const char* kKestovaItems =
    "PF01 PF02 PF03 PF04 PF05 PF06 PF07 PF08 PF09 PF10 RP01 RP02 RP03 RP04 BP01 BP02 GH01 GH02 "
    "GH03 GH04 GH05 VT01 VT02 VT03 VT04 SF01 SF02 RE01 RE02 RE03 MH01 MH02 MH03 MH04 MH05 HT";
constexpr const char* kDunmoreItems = "PF02 PF04 RP02 RP03 BP02 GH01 VT02 SF02 RE02 RE03 MH03 MH04";
constexpr const char* kPellinItems =
    "PellinPF PellinRP PellinBP PellinGH PellinVT PellinSF PellinRE PellinMH";

/// A filled form: a digit for each of `items` in turn, or "." where it was skipped. Blanks are
/// for the eye. `changes` are applied last.
inline std::shared_ptr<Dictionary> form(const char* items, const std::string& digits,
                                        const Entries& changes = {}) {
  auto answers = dictionary();
  std::istringstream keys(items);
  std::istringstream marks(digits);
  std::string key;
  for (char mark = 0; keys >> key && marks >> mark;) {
    if (mark != '.') answers->Add(key, mark - '0');
  }
  for (const auto& change : changes) answers->Item(change.key, change.value);
  return answers;
}

/// Sets LC_NUMERIC to a locale from the build folder, for as long as it lives.
class NumericLocale {
 public:
  explicit NumericLocale(const char* name) {
    setenv("LOCPATH", LOCALE_DIR, 1);
    EXPECT_NE(std::setlocale(LC_NUMERIC, name), nullptr) << name;
  }
  ~NumericLocale() { std::setlocale(LC_NUMERIC, "C"); }
};

}  // namespace surveyscore
