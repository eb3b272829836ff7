/*
 * Finds the two knots around an estimate and interpolates between their scores.
 */
#include "common/pf_from_theta.hpp"

#include <algorithm>
#include <array>

namespace surveyscore {
namespace {

constexpr double kPointsPerKnot = 5;

// clang-format off
/// Knot i is the estimate that scores 5 i.
constexpr std::array<double, 22> kKnots = {
    -7.821,  -6.56, -5.887, -5.386, -4.966, -4.592, -4.246, -3.918,
    -3.601, -3.291, -2.984, -2.676, -2.362, -2.038, -1.696, -1.329,
    -0.921, -0.446,  0.161,   1.07,  2.721,      9,
};
// clang-format on

}  // namespace

double pf_from_theta(double theta) {
  // The negated test also sends NaN to 0. Shutting out the first knot itself ensures that `above`
  // has a predecessor.
  if (!(theta > kKnots.front() && theta <= kKnots.back())) return 0;
  const auto above = std::lower_bound(kKnots.begin(), kKnots.end(), theta);
  const auto below = above - 1;
  // For -0.6835, halfway between knots 16 and 17, this is 0.5, and the score is 80 + 2.5 = 82.5.
  const double fraction = (theta - *below) / (*above - *below);
  return kPointsPerKnot * static_cast<double>(below - kKnots.begin()) + kPointsPerKnot * fraction;
}

}  // namespace surveyscore
