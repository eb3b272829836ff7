#pragma once

#include <surveyscore/variant.hpp>

#include <cstddef>

namespace surveyscore {

/// The most answer categories that any item has.
inline constexpr std::size_t kMostCategories = 6;

/// The digit 1..9 that a number is written as at 15 significant digits, or else 0.
int digit_written_for(double number);

/// The category 1..n of a valid answer, or 0 for any other. An answer is valid when, as text, it
/// is one of "1".."n": 3, 3.0 and "3" are; "03", " 3", "3.0", Empty, Null and Booleans are not.
inline int category_of(std::size_t categoryCount, const Variant& answer) {
  static_assert(kMostCategories <= 9, "A category is read as one digit.");
  const int n = static_cast<int>(categoryCount);
  int digit = 0;
  if (answer.is_number()) {
    const double number = answer.number();
    if (!(number > 0 && number < 10)) return 0;
    digit = static_cast<int>(number);
    if (digit < number) digit = digit_written_for(number);
  } else if (answer.is_text() && answer.text().size() == 1) {
    digit = answer.text().front() - '0';
  }
  return digit >= 1 && digit <= n ? digit : 0;
}

/// The one rule by which an answer counts. Only the length of `codes` matters.
template <typename Codes>
bool is_valid_code(const Codes& codes, const Variant& answer) {
  return category_of(codes.size(), answer) != 0;
}

}  // namespace surveyscore
