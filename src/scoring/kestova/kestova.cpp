/*
 * Scores the first version of the long form: the answers are read once, `write_profile` fills in
 * scales, summaries and consistency, and the two preference indices follow. Norms are chosen again
 * whenever an option changes, and both scoring and `v1_to_nbs` use the set chosen last.
 */
#include <surveyscore/engines.hpp>

#include "common/kestova_items.hpp"
#include "platform/coin_toss.hpp"
#include "scoring/kestova/conversions.hpp"
#include "scoring/kestova/kestova_index.hpp"
#include "scoring/kestova/kestova_profile.hpp"
#include "scoring/kestova/kestova_tables.hpp"
#include "scoring/shared_tables.hpp"

namespace surveyscore {

// NORMS reads 0 on a new engine, yet the set of NORMS 0 comes only with the first assignment.
Kestova::Kestova() : LongFormEngine(kestova::kVersion1Norms[0]) {}

void Kestova::select_norms() {
  mNorms = select_norm_set(kestova::kVersion1Norms, NORMS(), recall_period(), mNorms);
}

int Kestova::score() {
  const Answers answers(kestova::kVersion1, *mResponses);
  const kestova::ProfileRules rules{
      .rule = EstimationRule{estim_rule()},
      .norms = *mNorms,
      .regressions = kRegressionsForNorms1,
      .obliqueSummaries = alt_component_rule() == 1,
      .version1Levels = false,
  };
  const int count = kestova::write_profile(answers, rules, *mResults);
  // Each index takes a draw of its own, so the same answer 3 may be split differently in the two.
  const auto draw = [this] { return CoinToss::from_clock(mSeedings).draw(); };
  mResults->Item(kQuorvanKey, kestova::quorvan(answers, draw()));
  mResults->Item(kQuorvanR2Key, kestova::quorvan_r2(answers, draw()));
  // The indices are not part of this count.
  return count;
}

void Kestova::v1_to_nbs() { kestova::v1_to_nbs(*mResponses, *mNorms, replace_results()); }

}  // namespace surveyscore
