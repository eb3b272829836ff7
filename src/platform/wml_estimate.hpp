#pragma once

#include <cstdint>

namespace surveyscore {

/// Warm's weighted likelihood estimate of a latent trait under the partial credit model
/// (Warm, Psychometrika 54, 1989), searched between `lowest` and `highest` to 1e-9. A root beyond
/// a bound gives that bound.
///
/// Item i of the `n` has `categoryCounts[i]` categories, numbered from 0, of which `answers[i]` was
/// chosen; `thresholds` holds one value less than that for each item in turn. The two reserved
/// words are ignored. More than 64 thresholds in all raise error 5.
double wml_estimate(double lowest, double highest, std::uint32_t reserved1, std::uint32_t reserved2,
                    const std::int32_t* answers, const std::int32_t* categoryCounts,
                    const double* slopes, const double* thresholds, std::int32_t n);

}  // namespace surveyscore
