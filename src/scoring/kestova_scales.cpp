/*
 * Scores a scale either from the sum of its recoded answers or, for Physical Functioning, from an
 * estimated trait. `scale_score` checks the rule, takes the sum and possible range from
 * `raw_score`, and scales the sum up for missing items before transforming it. `latent_pf_score`
 * applies no rule: one valid answer is enough, and missing items are left out instead of being
 * filled in.
 */
#include "scoring/kestova_scales.hpp"

#include <surveyscore/error.hpp>

#include <string>

#include "common/estimate_theta.hpp"
#include "common/kestova_items.hpp"
#include "common/pf_from_theta.hpp"
#include "common/raw_score.hpp"
#include "common/score_keys.hpp"
#include "scoring/kestova_tables.hpp"

namespace surveyscore::kestova {
namespace {

/// What BP02 is worth depends on BP01, and reaches 6 as BP01 does.
RawScore raw_pain_score(const Answers& answers) {
  // Set by hand, since BP02 can count for more than the top of its own recode.
  RawScore raw{.lowest = 2.0, .highest = 12.0};
  if (answers.is_valid(BP01)) raw.sum = answers.recoded(BP01);
  if (!answers.is_valid(BP02)) return raw;
  if (!answers.is_valid(BP01)) {
    // With BP01 missing, a recoded 5 counts as 6 and a recoded 2 as 2.25.
    raw.sum = answers.recoded(BP02) * 1.25 - 0.25;  // Stretches 1..5 over 1..6.
  } else {
    // Both answers must be 1 for kPainFree; otherwise BP02 counts by its recode.
    raw.sum +=
        answers.matches(BP01, 1) && answers.matches(BP02, 1) ? kPainFree : answers.recoded(BP02);
  }
  return raw;
}

RawScore raw_score(const Answers& answers, Scale scale) {
  if (scale == BP) return raw_pain_score(answers);
  RawScore raw;
  for (const std::size_t item : answers.form().items_of(scale)) {
    // The range covers the whole scale, answered or not, to match a sum that `scale_score` has
    // filled up.
    raw.widen_by(answers.form()[item].recode);
    if (answers.is_valid(item)) raw.sum += answers.recoded(item);
  }
  return raw;
}

}  // namespace

std::optional<double> scale_score(const Answers& answers, Scale scale, EstimationRule rule) {
  const std::size_t nValid = answers.count_valid(scale);
  const std::size_t nItems = answers.form().items_of(scale).count;
  if (!has_enough_answers(rule, nValid, nItems)) return std::nullopt;
  // A rule can admit an empty scale, and the division below needs at least one answer.
  if (nValid == 0) {
    throw Error(Error::kOverflow, "Overflow: scale " + std::string(kScaleKeys[scale].text()) +
                                      " has no answer to average, and estim_rule " +
                                      std::to_string(static_cast<int>(rule)) + " sets no minimum.");
  }
  RawScore raw = raw_score(answers, scale);
  const double mean = raw.sum / static_cast<double>(nValid);
  // Two answers out of four with a sum of 7 have a mean of 3.5, so the sum becomes 14.
  raw.sum = static_cast<double>(nItems - nValid) * mean + raw.sum;
  return raw.transformed();
}

std::optional<double> latent_pf_score(const Answers& answers) {
  constexpr std::size_t kItems = mPfThresholds.size();
  std::array<std::int32_t, kItems> categories{};
  std::array<std::int32_t, kItems> categoryCounts{};
  std::array<double, kItems> slopes{};
  std::array<double, 2 * kItems> thresholds{};
  std::size_t n = 0;
  for (const std::size_t item : answers.form().items_of(PF)) {
    if (!answers.is_valid(item)) continue;
    // Categories start at 1 in the answers and at 0 in the estimate.
    categories[n] = answers.category(item) - 1;
    categoryCounts[n] = answers.category_count(item);
    slopes[n] = 1.0;
    // n counts answered items, while item - PF01 is the place in the scale. After a gap the two
    // differ, and the thresholds must follow the item.
    thresholds[2 * n] = mPfThresholds[item - PF01][0];
    thresholds[2 * n + 1] = mPfThresholds[item - PF01][1];
    ++n;
  }
  if (n == 0) return std::nullopt;
  return pf_from_theta(
      estimate_theta(categories, categoryCounts, slopes, thresholds, static_cast<std::int32_t>(n)));
}

}  // namespace surveyscore::kestova
