/*
 * Judges a number by its rounded digits: 2.9999999999999996 gives 3, because only zeros follow the
 * first digit.
 */
#include "common/is_valid_code.hpp"

#include "platform/number_text.hpp"

namespace surveyscore {

int digit_written_for(double number) {
  const auto [digits, exponent] = significant_digits(number);
  const bool oneDigit = exponent == 0 && digits.find_first_not_of('0', 1) == std::string::npos;
  return oneDigit ? digits.front() - '0' : 0;
}

}  // namespace surveyscore
