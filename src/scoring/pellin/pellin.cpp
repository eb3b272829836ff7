/*
 * Scores a form with one item per scale. Each valid answer's recoded value is that scale's
 * norm-based score as it stands, and the same values lead either to weighted summaries or to
 * regression estimates.
 */
#include <surveyscore/engines.hpp>

#include "scoring/answers.hpp"
#include "scoring/pellin/pellin_tables.hpp"

namespace surveyscore {

Pellin::Pellin() : Engine(kPellinKeys, /*estimRule=*/1) {}

int Pellin::score() {
  const Answers answers(pellin::kForm, *mResponses);
  ScaleScores scores;
  PerScale<double> values{};
  for (const Scale scale : kScales) {  // Scale s has the one item s.
    if (!answers.is_valid(scale)) continue;
    scores[scale] = values[scale] = answers.recoded(scale);
    mResults->Item(kNormBasedKeys[scale], values[scale]);
  }
  // An unscored scale is still 0 in `values`, so the weighted sums need a full profile.
  const int summaries =
      all_scored(scores)
          ? write_summaries(weighted_sums(pellin::kIntercepts, values, pellin::mSummaryWeights),
                            kPellinSummaryKeys, *mResults)
          : write_summary_estimates(scores, EstimationRule{estim_rule()}, pellin::kRegressions,
                                    kPellinSummaryKeys, *mResults);
  return count_scored(scores) + summaries;
}

}  // namespace surveyscore
