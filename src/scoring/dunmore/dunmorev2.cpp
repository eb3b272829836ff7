/*
 * Scores the second version of the 12-item survey. `score` computes each scale under the
 * estimation rule, writes it with its norm-based form, and keeps the z-scores for the summaries.
 * The remaining methods work on a dictionary that the caller passes in, not on mResponses.
 */
#include <surveyscore/engines.hpp>
#include <surveyscore/error.hpp>

#include "platform/number_text.hpp"
#include "scoring/dunmore/dunmore_index.hpp"
#include "scoring/dunmore/dunmorev2_scales.hpp"
#include "scoring/dunmore/dunmorev2_tables.hpp"
#include "scoring/shared_tables.hpp"

namespace surveyscore {
namespace {

// The code must match exactly, as text; anything else raises a type mismatch instead of falling
// back on some scale.
Scale scale_named(const Variant& name) {
  for (const Scale scale : kScales) {
    if (name.is_text() && name.text() == kScaleKeys[scale].text()) return scale;
  }
  throw Error(Error::kTypeMismatch, "Type mismatch: " + describe(name) + " is no scale code.");
}

}  // namespace

Dunmorev2::Dunmorev2()
    : Engine(kProfileKeys, /*estimRule=*/1), mNorms(&dunmore::kVersion2Norms[0]) {
  clear();
}

void Dunmorev2::select_norms() {
  mNorms = select_norm_set(dunmore::kVersion2Norms, NORMS(), recall_period(), mNorms);
}

int Dunmorev2::score() {
  const Answers answers(dunmore::kVersion2, *mResponses);
  const EstimationRule rule{estim_rule()};
  ScaleScores scores;
  PerScale<double> zScores{};
  for (const Scale scale : kScales) {
    scores[scale] = dunmore::scale_score(answers, scale, rule);
    // A scale without a score writes neither result. Its z-score stays at 0, which does no harm
    // because the z-scores are used only when all scales have scores.
    if (!scores[scale]) continue;
    zScores[scale] = mNorms->scales[scale].z_score(*scores[scale]);
    mResults->Item(kScaleKeys[scale], *scores[scale]);
    mResults->Item(kNormBasedKeys[scale], norm_based(zScores[scale]));
  }
  const Regressions& rows =
      uses_norms_2_rows(NORMS(), *mNorms) ? dunmore::kRegressionsForNorms2 : kRegressionsForNorms1;
  // The summaries come from the z-scores when the profile is complete, and otherwise are estimated
  // from the scores that exist, with the regressions chosen above.
  const int summaries =
      all_scored(scores)
          ? write_summaries(norm_based_summaries(zScores, mSummaryWeights), kSummaryKeys, *mResults)
          : write_summary_estimates(scores, rule, rows, kSummaryKeys, *mResults);
  // No draws are passed, as this version needs none, and the index is left out of the returned
  // count.
  mResults->Item(kQuorvanR2Key, dunmore::quorvan_r2(answers));
  return count_scored(scores) + summaries;
}

void Dunmorev2::pf_mde(Dictionary& answers) const { dunmore::add_pair_estimate(answers, PF); }
void Dunmorev2::rp_mde(Dictionary& answers) const { dunmore::add_pair_estimate(answers, RP); }
void Dunmorev2::re_mde(Dictionary& answers) const { dunmore::add_pair_estimate(answers, RE); }
void Dunmorev2::mh_mde(Dictionary& answers) const { dunmore::add_pair_estimate(answers, MH); }

Variant Dunmorev2::transform2(Dictionary& answers, const Variant& scalename) const {
  // An unscored scale returns kMissing here, whereas `score` writes no entry for it.
  const auto score =
      dunmore::scale_score(answers, scale_named(scalename), EstimationRule{estim_rule()});
  return score ? Variant(*score) : Variant(kMissing);
}

}  // namespace surveyscore
