/*
 * Computes the physical and mental summaries and writes them to the results. A full profile goes
 * through weighted_sums and write_summaries; one with a single gap goes through
 * write_summary_estimates, which picks a regression row for the gap and lets `estimate` add up the
 * rest. The writers return how many entries they wrote, so that callers can add the counts.
 */
#include "scoring/summaries.hpp"

#include <algorithm>
#include <span>

#include "scoring/norms.hpp"

namespace surveyscore {
namespace {

double estimate(const RegressionRow& row, const ScaleScores& scores) {
  double sum = row.intercept;
  for (const Scale scale : kScales) {
    if (scores[scale]) sum += *scores[scale] * row.coefficients[scale];
  }
  return sum;
}

/// Just one scale is missing from `scores`.
int write_estimate(const ScaleScores& scores, std::span<const RegressionRow> rows, const Key& key,
                   Dictionary& results) {
  // The row that fits is the one whose missing scale has no score. Where the rows hold none for
  // it, as with PF in the physical rows, nothing is written and the count is 0.
  for (const RegressionRow& row : rows) {
    if (scores[row.missing]) continue;
    results.Item(key, estimate(row, scores));
    return 1;
  }
  return 0;
}

}  // namespace

int count_scored(const ScaleScores& scores) {
  return static_cast<int>(
      std::ranges::count_if(scores, [](auto& score) { return score.has_value(); }));
}

Summaries weighted_sums(Summaries start, const PerScale<double>& values,
                        const SummaryWeights& weights) {
  for (const Scale scale : kScales) {
    start.physical += values[scale] * weights[scale].physical;
    start.mental += values[scale] * weights[scale].mental;
  }
  return start;
}

Summaries norm_based_summaries(const PerScale<double>& zScores, const SummaryWeights& weights) {
  const Summaries sums = weighted_sums({}, zScores, weights);
  return {norm_based(sums.physical), norm_based(sums.mental)};
}

int write_summaries(const Summaries& summaries, const SummaryKeys& keys, Dictionary& results) {
  results.Item(keys[0], summaries.physical);
  results.Item(keys[1], summaries.mental);
  return kSummaryCount;
}

int write_summary_estimates(const ScaleScores& scores, EstimationRule rule, const Regressions& rows,
                            const SummaryKeys& keys, Dictionary& results) {
  // With eight scales, exactly seven must be scored; two gaps or a full profile give 0.
  if (rule != EstimationRule::AnyItem || count_scored(scores) != kScaleCount - 1) return 0;
  const int written = write_estimate(scores, rows.physical, keys[0], results);
  return written + write_estimate(scores, rows.mental, keys[1], results);
}

}  // namespace surveyscore
