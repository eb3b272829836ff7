#pragma once

#include "common/scales.hpp"

namespace surveyscore::kestova {

/// The first version's role items have two answers, so its role scales take few values.
constexpr bool has_version1_levels(Scale scale) { return scale == RP || scale == RE; }

/// The first-version level of a second-version RP or RE score. The decimals are meant: they are
/// not thirds.
constexpr double version1_level(Scale scale, double score) {
  if (scale == RP) {
    if (score < 40.625) return 0;
    if (score < 59.375) return 25;
    if (score < 71.875) return 50;
    return score < 90.625 ? 75 : 100;
  }
  if (score < 45.8333) return 0;
  if (score < 70.8333) return 33.3333;
  return score < 95.8333 ? 66.6667 : 100;
}

}  // namespace surveyscore::kestova
