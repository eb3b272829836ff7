/*
 * Scores the second version of the long form in the same steps as the first, but may collapse the
 * role scales to first-version levels and picks its regressions by the norms in use. Its
 * conversions read the responses and put their output in a new result dictionary, so the responses
 * stay as they were.
 */
#include <surveyscore/engines.hpp>

#include "common/kestova_items.hpp"
#include "scoring/kestova/conversions.hpp"
#include "scoring/kestova/kestova_index.hpp"
#include "scoring/kestova/kestova_profile.hpp"
#include "scoring/kestova/kestova_tables.hpp"
#include "scoring/shared_tables.hpp"

namespace surveyscore {

KestovaV2::KestovaV2() : LongFormEngine(kestova::kVersion2Norms[0]) {}

void KestovaV2::select_norms() {
  mNorms = select_norm_set(kestova::kVersion2Norms, NORMS(), recall_period(), mNorms);
}

int KestovaV2::score() {
  const Answers answers(kestova::kVersion2, *mResponses);
  const kestova::ProfileRules rules{
      .rule = EstimationRule{estim_rule()},
      .norms = *mNorms,
      .regressions = uses_norms_2_rows(NORMS(), *mNorms) ? kestova::kRegressionsForNorms2
                                                         : kRegressionsForNorms1,
      .obliqueSummaries = alt_component_rule() == 1,
      .version1Levels = mV1Compat,
  };
  const int count = kestova::write_profile(answers, rules, *mResults);
  // No draw is passed, as this version has no six-category item to split.
  mResults->Item(kQuorvanKey, kestova::quorvan(answers));
  mResults->Item(kQuorvanR2Key, kestova::quorvan_r2(answers));
  return count;
}

void KestovaV2::v2_to_v1() { kestova::v2_to_v1(*mResponses, replace_results()); }

// Unlike `v2_to_v1`, this depends on the norm set selected beforehand.
void KestovaV2::nbs_to_v1() { kestova::nbs_to_v1(*mResponses, *mNorms, replace_results()); }

}  // namespace surveyscore
