#pragma once

#include <cmath>
#include <compare>
#include <optional>

namespace surveyscore {

/// Orders two statistics, taking them as equal within 1e-9. Sums miss an exact tie by a few bits,
/// and those must decide no verdict. An undefined statistic ranks below every defined one.
inline std::partial_ordering compare_statistics(std::optional<double> a, std::optional<double> b) {
  constexpr double kRoundingNoise = 1e-9;
  if (a && b && std::abs(*a - *b) <= kRoundingNoise) return std::partial_ordering::equivalent;
  return a <=> b;
}

}  // namespace surveyscore
