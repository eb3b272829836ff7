/*
 * Writes the whole profile of one respondent. `write_scale` scores each scale, writes it and
 * records it in a `Profile`; `write_components` then needs all eight, because it derives the
 * summaries from the full set of z-scores or, if a scale is missing, estimates them by regression
 * from the reported scores. The count returned covers scales and main summaries, not the oblique
 * ones or the consistency index.
 */
#include "scoring/kestova/kestova_profile.hpp"

#include "scoring/kestova/consistency_index.hpp"
#include "scoring/kestova/kestova_scales.hpp"
#include "scoring/kestova/kestova_tables.hpp"
#include "scoring/kestova/version1_levels.hpp"
#include "scoring/shared_tables.hpp"

namespace surveyscore::kestova {
namespace {

// A scale without a score keeps a z-score of 0, which looks like a real one, so zScores may be
// used only once `all_scored` has passed.
struct Profile {
  ScaleScores reported;
  PerScale<double> zScores{};
};

void write_scale(const Answers& answers, Scale scale, const ProfileRules& rules, Profile& profile,
                 Dictionary& results) {
  // The latent route yields no score when nothing is answered, where `scale_score` under a rule
  // without a minimum would raise an error.
  const bool latent = scale == PF && rules.rule == EstimationRule::AnyItem;
  const auto score = latent ? latent_pf_score(answers) : scale_score(answers, scale, rules.rule);
  if (!score) return results.Item(kScaleKeys[scale], kMissing);

  // The norm-based score keeps the uncollapsed value; only the 0-100 score moves to a level.
  const bool collapse = rules.version1Levels && has_version1_levels(scale);
  // With collapsing on, an RP score of 62.5 is reported as 50, while its z-score still comes from
  // 62.5.
  const double reported = collapse ? version1_level(scale, *score) : *score;
  const double z = rules.norms.scales[scale].z_score(*score);
  profile.reported[scale] = reported;
  profile.zScores[scale] = z;

  // A host that never calls `clear` sees this order in its keys.
  if (latent) results.Item(kNormBasedKeys[scale], norm_based(z));
  results.Item(kScaleKeys[scale], reported);
  if (!latent) results.Item(kNormBasedKeys[scale], norm_based(z));
}

int write_components(const Profile& profile, const ProfileRules& rules, Dictionary& results) {
  if (!all_scored(profile.reported)) {
    // These estimates go under the same keys as the computed summaries, and no oblique ones are
    // written.
    return write_summary_estimates(profile.reported, rules.rule, rules.regressions, kSummaryKeys,
                                   results);
  }
  write_summaries(norm_based_summaries(profile.zScores, mSummaryWeights), kSummaryKeys, results);
  if (rules.obliqueSummaries) {
    write_summaries(norm_based_summaries(profile.zScores, mOblWeights), kObliqueKeys, results);
  }
  return kSummaryCount;
}

}  // namespace

int write_profile(const Answers& answers, const ProfileRules& rules, Dictionary& results) {
  Profile profile;
  for (const Scale scale : kScales) write_scale(answers, scale, rules, profile, results);
  const int summaries = write_components(profile, rules, results);
  results.Item(kConsistencyKey, consistency_index(answers));
  return count_scored(profile.reported) + summaries;
}

}  // namespace surveyscore::kestova
