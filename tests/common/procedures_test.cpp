/*
 * Tests the small shared procedures that check codes, track the lowest and highest value, sort,
 * and convert theta to a score. The cases fix exact behaviour at the edges: nearly whole answers,
 * zeros, bad ranges and extreme thetas.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "common/is_valid_code.hpp"
#include "common/min_max.hpp"
#include "common/pf_from_theta.hpp"
#include "common/quick_sort.hpp"
#include "support/testing.hpp"

namespace surveyscore {
namespace {

using testing::ElementsAre;

TEST(IsValidCode, ComparesTheAnswerAsText) {
  // The codes are all 0, yet answer 0 is expected to fail and 1 to 5 to pass: how many codes there
  // are decides.
  const std::array<double, 5> codes{};
  // The near-integers fit a text of 15 significant digits: 0.9999999999999999 has 16 nines and
  // becomes 1, while 0.999999999999999 below has 15 and stays.
  const std::pair<Variant, int> valid[] = {
      {3, 3},   {Variant::from_long(5), 5}, {3.0, 3},
      {"3", 3}, {0.9999999999999999, 1},    {5.000000000000004, 5}};
  for (const auto& [answer, category] : valid)
    EXPECT_EQ(category_of(codes.size(), answer), category);

  const Variant invalid[] = {0,
                             6,
                             -1,
                             2.5,
                             0.999999999999999,
                             5.00000000000001,
                             0.3,
                             1e300,
                             NAN,
                             "03",
                             " 3",
                             "3 ",
                             "+3",
                             "3.0",
                             "",
                             "6",
                             "0",
                             {},
                             Variant::null(),
                             true};
  for (const Variant& answer : invalid)
    EXPECT_FALSE(is_valid_code(codes, answer)) << testing::PrintToString(answer);
}

TEST(MinMax, TakesZeroAsNotSet) {
  double lowest = 0;
  double highest = 0;
  min_max(std::array{0.0, 2.0, 5.4, 4.2}, lowest, highest);
  EXPECT_EQ(std::pair(lowest, highest), std::pair(2.0, 5.4));
  // The bounds carry over from the first call: 1 replaces the 2, while 3 does not reach 5.4.
  min_max(std::array{1.0, 3.0}, lowest, highest);
  EXPECT_EQ(std::pair(lowest, highest), std::pair(1.0, 5.4));
}

TEST(QuickSort, SortsOnlyItsRangeAndChecksItFirst) {
  std::vector<double> values = {9, 4, 3, 2, 0};
  EXPECT_ERROR(9, quick_sort(values, 4, 7));
  EXPECT_ERROR(9, quick_sort(values, 0, 5));
  // The range is empty, but its middle, 5.5, rounds to the even 6, which is past the last index,
  // 4.
  EXPECT_ERROR(9, quick_sort(values, 6, 5));
  // 1 + INT32_MAX does not fit in 32 bits, hence the overflow error in place of error 9.
  EXPECT_ERROR(6, quick_sort(values, 1, INT32_MAX));
  quick_sort(values, 5, 4);  // The middle, 4.5, rounds to the even 4.
  EXPECT_THAT(values, ElementsAre(9, 4, 3, 2, 0));
  quick_sort(values, 1, 3);
  EXPECT_THAT(values, ElementsAre(9, 2, 3, 4, 0));
}

TEST(QuickSort, SurvivesLargeAwkwardInputs) {
  constexpr int kCount = 400'000;
  std::mt19937 random(1);
  std::array<std::vector<double>, 3> inputs;
  for (int i = 0; i < kCount; ++i) {
    inputs[0].push_back(std::min(i, kCount - i));  // Rises, then falls: every pivot is the worst.
    inputs[1].push_back(static_cast<double>(random()));
    // Just five distinct values, so the sort meets long runs of equal ones.
    inputs[2].push_back(static_cast<double>(random() % 5));
  }
  for (auto& values : inputs) {
    std::vector<double> expected = values;
    std::sort(expected.begin(), expected.end());
    quick_sort(values, 0, kCount - 1);
    EXPECT_TRUE(values == expected);
  }
}

TEST(PfFromTheta, InterpolatesBetweenTheKnots) {
  // At 0 the result is about 88.67: 0.446 of the 0.607 between two knots, on the way from 85 to
  // 90. EXPECT_EQ is exact, so even a change in the order of the arithmetic can fail the test.
  const std::pair<double, double> cases[] = {
      {-8, 0},      {-7.821, 0}, {-6.56, 5}, {0, 85 + 5 * (0.446 / (0.161 + 0.446))},
      {2.721, 100}, {9, 105},    {9.5, 0},   {NAN, 0}};
  for (const auto& [theta, score] : cases) EXPECT_EQ(pf_from_theta(theta), score) << theta;
}

}  // namespace
}  // namespace surveyscore
