/*
 * Checks which texts count as numbers: the whole text must be one decimal number, with spaces
 * allowed only around it, and the decimal separator is that of the locale.
 */
#include "platform/number_text.hpp"

#include <cmath>

#include "support/testing.hpp"

namespace surveyscore {
namespace {

TEST(NumberText, ReadsDecimalNotationOnly) {
  // Too large a number reads as infinity instead of failing, so that callers can tell overflow
  // from text that is no number.
  const std::pair<const char*, double> numbers[] = {
      {"03", 3}, {"  -1 ", -1}, {"+2.50", 2.5},     {".5", 0.5},
      {"5.", 5}, {"1E+2", 100}, {"1e999", INFINITY}};
  for (const auto& [text, number] : numbers) EXPECT_EQ(parse_number(text), number) << text;
  for (const char* text :
       {"", " ", ".", "-", "+-1", "- 1", "1e", "e1", "1 2", "1,5", "nan", "inf", "0x10"}) {
    EXPECT_EQ(parse_number(text), std::nullopt) << text;
  }
  for (const Variant& value : {Variant(), Variant::null(), Variant(true)}) {
    EXPECT_EQ(read_number(value), std::nullopt);
  }
}

TEST(NumberText, FollowsTheHostsDecimalSeparator) {
  const NumericLocale comma("de_DE.UTF-8");
  EXPECT_EQ(parse_number("1,5"), 1.5);
  // The point is not accepted as a second choice.
  EXPECT_EQ(parse_number("1.5"), std::nullopt);
  const NumericLocale twoBytes("ps_AF.UTF-8");
  EXPECT_EQ(parse_number("1\u066b5"), 1.5);
}

}  // namespace
}  // namespace surveyscore
