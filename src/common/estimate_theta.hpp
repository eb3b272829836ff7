#pragma once

#include <cstdint>
#include <span>

namespace surveyscore {

/// The latent trait behind `n` answers, n >= 1, on the scale of the thresholds. The arrays are
/// those of `wml_estimate`.
double estimate_theta(std::span<const std::int32_t> answers,
                      std::span<const std::int32_t> categoryCounts, std::span<const double> slopes,
                      std::span<const double> thresholds, std::int32_t n);

}  // namespace surveyscore
