/*
 * Collects the pairs behind the correlations of items with scales, in two ways. While records
 * arrive, `add` pairs each valid answer with all eight reported scores and keeps the answers
 * themselves. When `pairs` is called with a rule, it copies those sums for the foreign scales and
 * goes through the kept answers again for each item's own scale, whose score must be worked out
 * anew without the item.
 */
#include "reports/statistics/item_scale_sums.hpp"

#include <algorithm>

#include "common/kestova_items.hpp"
#include "common/raw_score.hpp"

namespace surveyscore {
namespace {

using namespace kestova;

/// What a valid answer is worth in a correlation.
double item_value(const Questionnaire& items, const RecordAnswers& answers, std::size_t item) {
  // The value of BP02 depends on BP01 too: only answers of 1 to both earn kPainFree, and otherwise
  // the recode table decides.
  const bool painFree = item == BP02 && answers[BP01] == 1 && answers[BP02] == 1;
  return painFree ? kPainFree : items[item].recode.of(answers[item]);
}

bool all_items_answered(const RecordAnswers& answers) {
  return std::all_of(answers.begin(), answers.begin() + HT, is_valid);
}

/// The 0-100 score of a scale without one item. `answered` of its other items are valid, at least
/// one, and each missing one counts as their mean.
double corrected_scale_score(const Questionnaire& items, const RecordAnswers& answers, Scale scale,
                             std::size_t leftOut, std::size_t answered) {
  // With BP01 left out the score rests on BP02 alone, whose value can reach kPainFree, so the
  // range is given here and not taken from the recode table.
  if (leftOut == BP01)
    return RawScore{item_value(items, answers, BP02), 1.0, kPainFree}.transformed();
  RawScore raw;
  for (const std::size_t item : items.items_of(scale)) {
    if (item == leftOut) continue;
    raw.widen_by(items[item].recode);
    if (is_valid(answers[item])) raw.sum += items[item].recode.of(answers[item]);
  }
  // In a scale of 5 items with one left out and 3 others answered, 1 is missing; a sum of 9 then
  // grows by 1 * 9 / 3 to 12.
  const std::size_t missing = items.items_of(scale).count - 1 - answered;
  raw.sum += static_cast<double>(missing) * raw.sum / static_cast<double>(answered);
  return raw.transformed();
}

void add_own_scale_pairs(const Questionnaire& items, const RecordAnswers& answers, Scale scale,
                         EstimationRule rule, ItemScalePairs& pairs) {
  const std::size_t answered = count_answered_scale_items(items, answers, scale);
  // Two answers are the minimum under every rule: once the item itself is left out, one must
  // remain to divide by.
  if (answered < 2 || !has_enough_answers(rule, answered, items.items_of(scale).count)) return;
  for (const std::size_t item : items.items_of(scale)) {
    if (!is_valid(answers[item])) continue;
    pairs[item][scale].add(item_value(items, answers, item),
                           corrected_scale_score(items, answers, scale, item, answered - 1));
  }
}

}  // namespace

void ItemScaleSums::add(const ReportRecord& record) {
  mRecords.push_back(record.answers);
  PerScale<double> scaleScores{};
  std::copy_n(record.scoreValues.begin(), kScaleCount, scaleScores.begin());
  for (const Scale own : kScales) {
    if (record.validAnswers[own] < 2) continue;
    for (const std::size_t item : mItems.items_of(own)) {
      if (!is_valid(record.answers[item])) continue;
      mAgainstReportedScores[item].add(item_value(mItems, record.answers, item), scaleScores);
    }
  }
}

ItemScalePairs ItemScaleSums::pairs(EstimationRule rule) const {
  ItemScalePairs pairs{};
  for (std::size_t item = 0; item < mItems.size(); ++item) {
    for (const Scale scale : kScales) {
      // The own scale stays empty here and is filled from the kept answers below.
      if (mItems[item].scale != scale)
        pairs[item][scale] = mAgainstReportedScores[item].against(scale);
    }
  }
  for (const RecordAnswers& answers : mRecords) {
    if (!admits_record(rule, all_items_answered(answers))) continue;
    for (const Scale scale : kScales) add_own_scale_pairs(mItems, answers, scale, rule, pairs);
  }
  return pairs;
}

}  // namespace surveyscore
