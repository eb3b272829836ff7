/*
 * Turns answers into 0-100 scores by two routes. `scale_score` adds up recoded answers, fills each
 * gap with the mean of the rest and transforms the sum. `latent_pf_score` instead estimates a
 * trait from the Physical Functioning answers, and looks the result up in a table built once when
 * all of them are there.
 */
#include "scoring/kestova/kestova_scales.hpp"

#include <surveyscore/error.hpp>

#include <string>

#include "common/estimate_theta.hpp"
#include "common/kestova_items.hpp"
#include "common/pf_from_theta.hpp"
#include "common/raw_score.hpp"
#include "common/score_keys.hpp"
#include "scoring/kestova/kestova_tables.hpp"

namespace surveyscore::kestova {
namespace {

/// What BP02 is worth depends on BP01, and reaches 6 as BP01 does.
RawScore raw_pain_score(const Answers& answers) {
  // The range is fixed and not widened from the recodes, because BP02 can be worth more here than
  // its own recode allows.
  RawScore raw{.lowest = 2.0, .highest = 12.0};
  if (answers.is_valid(BP01)) raw.sum = answers.recoded(BP01);
  if (!answers.is_valid(BP02)) return raw;
  if (!answers.is_valid(BP01)) {
    // A recoded 5 becomes 6 and a 1 stays 1. A recoded 3 becomes 3.5, which `scale_score` then
    // doubles to 7, the middle of 2..12.
    raw.sum = answers.recoded(BP02) * 1.25 - 0.25;  // Stretches 1..5 over 1..6.
  } else {
    raw.sum +=
        answers.matches(BP01, 1) && answers.matches(BP02, 1) ? kPainFree : answers.recoded(BP02);
  }
  return raw;
}

RawScore raw_score(const Answers& answers, Scale scale) {
  if (scale == BP) return raw_pain_score(answers);
  RawScore raw;
  for (const std::size_t item : answers.form().items_of(scale)) {
    // Missing items widen the range as well, since `scale_score` adds a mean for each of them
    // before it transforms the sum.
    raw.widen_by(answers.form()[item].recode);
    if (answers.is_valid(item)) raw.sum += answers.recoded(item);
  }
  return raw;
}

constexpr std::size_t kPfItems = mPfThresholds.size();
constexpr int kPfCategoryCount = 3;

/// 1..3, or 0 for a missing answer.
using PfCategories = std::array<int, kPfItems>;

double estimate_pf(const PfCategories& categories) {
  std::array<std::int32_t, kPfItems> answers{};
  std::array<std::int32_t, kPfItems> categoryCounts{};
  std::array<double, kPfItems> slopes{};
  std::array<double, 2 * kPfItems> thresholds{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < kPfItems; ++i) {
    // Answered items are packed into the first n slots, each with its own two thresholds, so the
    // estimate never sees a gap.
    if (categories[i] == 0) continue;
    answers[n] = categories[i] - 1;
    categoryCounts[n] = kPfCategoryCount;
    // Equal slopes are what lets the sum alone decide the estimate; with unequal ones the table of
    // complete scores would no longer hold.
    slopes[n] = 1.0;
    thresholds[2 * n] = mPfThresholds[i][0];
    thresholds[2 * n + 1] = mPfThresholds[i][1];
    ++n;
  }
  return pf_from_theta(
      estimate_theta(answers, categoryCounts, slopes, thresholds, static_cast<std::int32_t>(n)));
}

/// The estimate depends on the answers through their sum alone, so the records with all ten, which
/// are most, have only 21 scores among them. The first is that of the sum 10.
std::array<double, 2 * kPfItems + 1> complete_pf_scores() {
  PfCategories categories{};
  categories.fill(1);
  std::array<double, 2 * kPfItems + 1> scores{estimate_pf(categories)};
  for (std::size_t step = 0; step < 2 * kPfItems; ++step) {
    // Raises one item at a time, going round the ten items twice, so none passes 3 and each step
    // adds 1 to the sum, from 10 up to 30.
    ++categories[step % kPfItems];
    scores[step + 1] = estimate_pf(categories);
  }
  return scores;
}

}  // namespace

std::optional<double> scale_score(const Answers& answers, Scale scale, EstimationRule rule) {
  const std::size_t nValid = answers.count_valid(scale);
  const std::size_t nItems = answers.form().items_of(scale).count;
  if (!has_enough_answers(rule, nValid, nItems)) return std::nullopt;
  // Without this check the mean below would be 0 divided by 0.
  if (nValid == 0) {
    throw Error(Error::kOverflow, "Overflow: scale " + std::string(kScaleKeys[scale].text()) +
                                      " has no answer to average, and estim_rule " +
                                      std::to_string(static_cast<int>(rule)) + " sets no minimum.");
  }
  RawScore raw = raw_score(answers, scale);
  const double mean = raw.sum / static_cast<double>(nValid);
  // With 8 of 10 items answered and a sum of 20, the mean is 2.5 and the sum becomes 25.
  raw.sum = static_cast<double>(nItems - nValid) * mean + raw.sum;
  return raw.transformed();
}

std::optional<double> latent_pf_score(const Answers& answers) {
  PfCategories categories{};
  int sum = 0;
  // Relies on the PF items being consecutive and in the order of mPfThresholds.
  for (std::size_t i = 0; i < kPfItems; ++i) sum += categories[i] = answers.category(PF01 + i);
  const std::size_t answered = answers.count_valid(PF);
  if (answered == 0) return std::nullopt;
  // The table does not serve here: the thresholds differ by item, so it matters which ones are
  // missing.
  if (answered < kPfItems) return estimate_pf(categories);
  static const auto kCompleteScores = complete_pf_scores();
  // A sum of 23 reads entry 13.
  return kCompleteScores[static_cast<std::size_t>(sum) - kPfItems];
}

}  // namespace surveyscore::kestova
