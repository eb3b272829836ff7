#include "platform/number_pattern.hpp"

#include <surveyscore/error.hpp>

#include <algorithm>
#include <cmath>

#include "platform/number_text.hpp"
#include "platform/regional.hpp"

namespace surveyscore {
namespace {

/// `digits` starts with a 0, which takes the last carry.
void increment(std::string& digits) {
  auto digit = digits.rbegin();
  for (; *digit == '9'; ++digit) *digit = '0';
  ++*digit;
}

/// The digits of |value| x 10^decimals, rounded, with at least one before the decimals.
std::string rounded_digits(double value, std::size_t decimals) {
  auto [digits, exponent] = significant_digits(value);
  const auto leadingZeros = static_cast<std::size_t>(std::max(-exponent, 0)) + 1;
  const auto wholeDigits = static_cast<std::size_t>(std::max(exponent, 0)) + 2;
  digits.insert(0, leadingZeros, '0');
  digits.resize(wholeDigits + decimals + 1, '0');
  const bool roundUp = digits.back() >= '5';
  digits.pop_back();
  if (roundUp) increment(digits);
  if (digits.front() == '0') digits.erase(0, 1);
  return digits;
}

}  // namespace

std::string format_number(double value, NumberPattern pattern) {
  if (!std::isfinite(value)) {
    throw Error(Error::kOverflow, "Overflow: " + describe(value) + " cannot be shown in a page.");
  }
  std::string text = rounded_digits(value, pattern.decimals);
  const bool negative = value < 0 && text.find_first_not_of('0') != std::string::npos;
  std::size_t position = text.size() - pattern.decimals;
  if (pattern.decimals > 0) text.insert(position, decimal_separator());
  while (pattern.grouped && position > 3) text.insert(position -= 3, thousands_separator());
  return negative ? '-' + text : text;
}

}  // namespace surveyscore
