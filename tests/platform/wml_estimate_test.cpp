#include "platform/wml_estimate.hpp"

#include <cmath>

#include "support/testing.hpp"

namespace surveyscore {
namespace {

TEST(WmlEstimate, SolvesAnItemOfTwoCategoriesInClosedForm) {
  // With p the chance of category 1, the equation is r - p + (1 - 2p) / 2 = 0: p is 1/4 or 3/4.
  const auto estimate = [](std::int32_t answer, double slope, double threshold) {
    const std::int32_t categories = 2;
    return wml_estimate(-10, 10, 0, 0, &answer, &categories, &slope, &threshold, 1);
  };
  EXPECT_NEAR(estimate(1, 1, 0.5), 0.5 + std::log(3), 1e-9);
  EXPECT_NEAR(estimate(0, 2, 0.5), 0.5 - std::log(3) / 2, 1e-9);
  EXPECT_NEAR(estimate(1, 1, 12), 10, 1e-9);
  EXPECT_NEAR(estimate(0, 0.5, -9), -10, 1e-9);
}

}  // namespace
}  // namespace surveyscore
