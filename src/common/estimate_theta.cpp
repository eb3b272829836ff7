/*
 * Passes the answers and item parameters to `wml_estimate` as bare pointers, which drops the
 * spans' lengths, so `n` alone says how far the arrays are read.
 */
#include "common/estimate_theta.hpp"

#include "platform/wml_estimate.hpp"

namespace surveyscore {

double estimate_theta(std::span<const std::int32_t> answers,
                      std::span<const std::int32_t> categoryCounts, std::span<const double> slopes,
                      std::span<const double> thresholds, std::int32_t n) {
  constexpr double kBound = 10.0;
  return wml_estimate(-kBound, kBound, 0, 0, answers.data(), categoryCounts.data(), slopes.data(),
                      thresholds.data(), n);
}

}  // namespace surveyscore
