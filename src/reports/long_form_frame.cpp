/*
 * Collects records for the long form report and fills its data-quality page. add_record() feeds
 * the batch, the consistency count and two sets of sums, each with its own condition for letting a
 * record in. fill_quality_page() changes none of these: it derives the indicators and the scaling
 * results from them, then writes percents, thresholds, verdicts, tables and lists. The closing
 * message depends on all the verdicts before it.
 */
#include "reports/long_form_frame.hpp"

#include <algorithm>

#include "common/kestova_items.hpp"
#include "reports/answer_indicators.hpp"
#include "reports/pages/cell_text.hpp"
#include "reports/pages/item_table.hpp"
#include "reports/pages/scaling_tables.hpp"
#include "reports/statistics/item_scaling.hpp"

namespace surveyscore {
namespace {

// The scale itself serves as the column index, so the form's first eight score columns must be
// scale scores in scale order.
bool scale_scores_complete(const ReportRecord& record) {
  return std::ranges::all_of(kScales, [&](Scale scale) { return record.has_score(scale); });
}

void set_ht_notes(PageTemplate& page, bool included) {
  const std::string rest =
      std::string(included ? "includes" : "does not include") + " the Health Transition (HT) item.";
  // A template may have either note, both or neither, so each is set only where it exists.
  if (page.VariableExists("ht_info")) page.SetVariable("ht_info", "This calculation " + rest);
  if (page.VariableExists("ht_info1")) page.SetVariable("ht_info1", "This evaluation " + rest);
}

}  // namespace

LongFormFrame::LongFormFrame(const ReportForm& form)
    : ReportFrame(form), mItemScaleSums(form.items), mReliabilitySums(form.items) {
  // Replaces whatever threshold ReportSettings starts with for this test.
  settings.dqiDiscriminantValidity = 80;
}

void LongFormFrame::add_record(const Dictionary& responses, const Dictionary& scores) {
  // Everything is read first, so that a refused record changes nothing.
  const ReportRecord record = read_record(mBatch.form(), responses, scores);
  const bool consistent = read_score(scores, kConsistencyKey) == 0;

  // Comes before the other changes because it can still refuse a record at the count limit, and
  // then no count or sum has moved.
  mBatch.add(record);
  mConsistentCount += consistent ? 1 : 0;
  const bool scoresComplete = scale_scores_complete(record);
  // These sums take the record whatever the estimation rule is; the rule is applied later, when
  // pairs() is called for the page.
  if (scoresComplete) mItemScaleSums.add(record);
  // The reliability sums apply the rule at once, so a change of settings.estim_rule affects only
  // records added afterwards.
  if (!admits_record(settings.estim_rule, scoresComplete)) return;
  for (const Scale scale : kScales) {
    // Decided scale by scale: an admitted record with one invalid answer is left out of that
    // item's scale but still counts in the others.
    const bool complete = record.validAnswers[scale] == mBatch.form().items.items_of(scale).count;
    if (complete) mReliabilitySums.add(record.answers, scale);
  }
}

void LongFormFrame::fill_quality_page(PageTemplate& page, IndicatorPanel& panel) const {
  // The names bind by position, so they must follow the order of the members in AnswerIndicators.
  // An empty batch raises its error here, before the page is touched.
  const auto [complete, inRange, withoutEstimation, withEstimation] =
      AnswerIndicators(mBatch, settings);
  const ItemScaling scaling(mBatch.form().items, mItemScaleSums.pairs(settings.estim_rule),
                            mReliabilitySums);
  const Indicator consistent{
      "consistent", {mConsistentCount, mBatch.record_count()}, settings.dqiConsistentResponses};
  // Has no threshold because it is only shown: like withEstimation, it is never passed to judge()
  // and cannot clear the verdict.
  const Indicator halfScale{"estimatable_half_scale",
                            mBatch.estimable_rate(&Coverage::halfScaleCount)};
  const Indicator internal{"internal_consistency", scaling.internalConsistency.passes,
                           settings.dqiInternalConsistency};
  const Indicator discriminant{"discriminant_validity", scaling.discriminantValidity.passes,
                               settings.dqiDiscriminantValidity};
  const Indicator reliability{"scale_reliability", scaling.scaleReliability.passes,
                              settings.dqiScaleReliability};

  page.SetVariable("total_records_in_file", std::to_string(mBatch.record_count()));
  panel.show_percents({complete, inRange, consistent});
  panel.show_thresholds({complete, inRange, consistent});
  panel.show_percents({withoutEstimation, halfScale, withEstimation});
  panel.show_thresholds({withoutEstimation, internal, discriminant, reliability});
  // The three scaling tests are left out here and judged by conclude(), once their tables are
  // filled.
  panel.judge({complete, inRange, consistent, withoutEstimation});

  fill_item_table(page, mBatch);
  set_ht_notes(page, mBatch.is_part_of_form(kestova::HT));
  fill_scaling_tables(page, mBatch.form(), scaling);
  panel.conclude({internal, discriminant, reliability});

  fill_item_lists(page, mBatch);
  page.SetVariable("internal_consistency_items", list_text(scaling.internalConsistency.failures));
  page.SetVariable("discriminant_validity_items", list_text(scaling.discriminantValidity.failures));
  page.SetVariable("scale_reliability_scales", list_text(scaling.scaleReliability.failures));
  // Must stay behind conclude(), whose failures also decide which message appears.
  panel.show_message();
}

}  // namespace surveyscore
