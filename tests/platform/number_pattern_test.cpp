/*
 * Checks the text that number patterns produce: rounding, signs, digit grouping, and the
 * separators of the current locale.
 */
#include "platform/number_pattern.hpp"

#include <cmath>

#include "support/testing.hpp"

namespace surveyscore {
namespace {

TEST(NumberPattern, RoundsHalvesAwayFromZeroAt15Digits) {
  // The binary value of 1.005 lies just below it, yet it must give 1.01, hence the rounding to 15
  // digits first. 0.12499999999999 has fewer digits than that, so it stays below the half. A
  // result of zero loses its minus sign.
  const std::tuple<double, NumberPattern, const char*> cases[] = {
      {6.25, "##0.0", "6.3"},
      {53.125, "##0.00", "53.13"},
      {1.005, "0.00", "1.01"},
      {-0.125, "0.00", "-0.13"},
      {0.12499999999999, "0.00", "0.12"},
      {99.96, "##0.0", "100.0"},
      {0.005, "0.00", "0.01"},
      {-0.004, "0.00", "0.00"},
      {-1e-300, "0.000", "0.000"},
      {0, "##0", "0"},
      {0.5, "##0", "1"},
      {-999, "0.000", "-999.000"},
      {1234.5, "##0.00", "1234.50"},
      {999, "#,###,##0", "999"},
      {999999.5, "#,###,##0", "1,000,000"},
      {1e17, "0", "100000000000000000"},
  };
  for (const auto& [value, pattern, text] : cases) EXPECT_EQ(format_number(value, pattern), text);
  EXPECT_ERROR(6, format_number(NAN, "0"));
}

TEST(NumberPattern, UsesTheHostsSeparators) {
  const NumericLocale comma("de_DE.UTF-8");
  EXPECT_EQ(format_number(-1234.5, "##0.00"), "-1234,50");
  EXPECT_EQ(format_number(1234567, "#,###,##0"), "1.234.567");
  // Here each separator takes two bytes, so code that assumes a single character would break.
  const NumericLocale twoBytes("ps_AF.UTF-8");
  EXPECT_EQ(format_number(0.5, "0.00"), "0\u066b50");
  EXPECT_EQ(format_number(1234567, "#,###,##0"), "1\u066c234\u066c567");
}

}  // namespace
}  // namespace surveyscore
