#pragma once

#include <surveyscore/variant.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace surveyscore {

/// The value of a text that reads as a number: blanks, an optional sign, digits with an optional
/// regional decimal separator and exponent, and blanks. Beyond the range of a Double it gives an
/// infinity or zero.
std::optional<double> parse_number(std::string_view text);

/// A number's value, or a text's when it reads as one. Empty, Null and Booleans have none.
inline std::optional<double> read_number(const Variant& value) {
  if (value.is_number()) return value.number();
  if (value.is_text()) return parse_number(value.text());
  return std::nullopt;
}

/// Error 13, for a value that stands where `name` needs a number.
[[noreturn]] void refuse_as_number(const Variant& value, std::string_view name);

/// As `read_number`, but a value without a number raises error 13.
inline double require_number(const Variant& value, std::string_view name) {
  if (value.is_number()) return value.number();
  const std::optional<double> number = read_number(value);
  if (!number) refuse_as_number(value, name);
  return *number;
}

/// A magnitude at the 15 significant digits that a Double has as text: d.ddd... x 10^exponent.
struct SignificantDigits {
  std::string digits;
  int exponent;
};

/// `value` must be finite.
SignificantDigits significant_digits(double value);

/// A value as an error message shows it.
std::string describe(const Variant& value);

}  // namespace surveyscore
