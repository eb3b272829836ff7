#pragma once

#include <surveyscore/variant.hpp>

#include <optional>
#include <span>

#include "common/scales.hpp"

namespace surveyscore {

/// The metric of mean 50 and standard deviation 10.
constexpr double norm_based(double z) { return z * 10 + 50; }

/// A population's 0-100 scores on one scale.
struct Norm {
  double mean;
  double deviation;

  constexpr double z_score(double score) const { return (score - mean) / deviation; }
  constexpr double score_from_norm_based(double value) const {
    return (value - 50) / 10 * deviation + mean;
  }
};

inline constexpr std::optional<Integer> kAnyPeriod = std::nullopt;

/// A stored set of norms, under the option values that select it.
struct NormSet {
  Integer NORMS;
  std::optional<Integer> recall_period;
  PerScale<Norm> scales;
};

/// The set that the options select, or `current` when they select none.
constexpr const NormSet* select_norm_set(std::span<const NormSet> sets, Integer NORMS,
                                         Integer recall_period, const NormSet* current) {
  for (const NormSet& set : sets) {
    if (set.NORMS == NORMS && set.recall_period.value_or(recall_period) == recall_period)
      return &set;
  }
  return current;
}

/// Which regression rows apply: those that NORMS names, or else those of the set in force.
constexpr bool uses_norms_2_rows(Integer NORMS, const NormSet& inForce) {
  return NORMS == 2 || (NORMS != 1 && inForce.NORMS == 2);
}

}  // namespace surveyscore
