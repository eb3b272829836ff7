#pragma once

#include <surveyscore/dictionary.hpp>

#include <array>
#include <optional>

#include "common/estimation_rule.hpp"
#include "common/scales.hpp"
#include "common/score_keys.hpp"

// The two component summaries: weighted sums when all eight scales were scored, and regression
// estimates when just one was not.

namespace surveyscore {

struct Summaries {
  double physical = 0;
  double mental = 0;
};

inline constexpr int kSummaryCount = 2;

using SummaryWeights = PerScale<Summaries>;

/// A scale that was not scored has no value.
using ScaleScores = PerScale<std::optional<double>>;

/// Fills the place of a coefficient that a model leaves out.
inline constexpr double kOut = 0;

struct RegressionRow {
  Scale missing;
  double intercept;
  PerScale<double> coefficients;
};

/// There is no physical row for a missing PF, and no mental row for a missing MH.
struct Regressions {
  std::array<RegressionRow, kScaleCount - 1> physical;
  std::array<RegressionRow, kScaleCount - 1> mental;
};

int count_scored(const ScaleScores& scores);

inline bool all_scored(const ScaleScores& scores) { return count_scored(scores) == kScaleCount; }

/// `start` plus each value times its weight, added in scale order.
Summaries weighted_sums(Summaries start, const PerScale<double>& values,
                        const SummaryWeights& weights);

/// The summaries of eight z-scores, on the norm-based metric.
Summaries norm_based_summaries(const PerScale<double>& zScores, const SummaryWeights& weights);

/// Writes both, and tells how many that is.
int write_summaries(const Summaries& summaries, const SummaryKeys& keys, Dictionary& results);

/// Writes the summaries that the rule and the rows allow for an incomplete profile, and tells how
/// many they were.
int write_summary_estimates(const ScaleScores& scores, EstimationRule rule, const Regressions& rows,
                            const SummaryKeys& keys, Dictionary& results);

}  // namespace surveyscore
