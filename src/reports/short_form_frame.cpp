/*
 * Collects the records of a short form and fills its data-quality page. Each record goes into the
 * batch and also into sums that pair item scores with the two summary scores. When the page is
 * filled, those sums yield the validity results, which feed the indicators, the validity table and
 * the lists of failed items.
 */
#include "reports/short_form_frame.hpp"

#include <surveyscore/error.hpp>

#include <utility>

#include "reports/answer_indicators.hpp"
#include "reports/pages/cell_text.hpp"
#include "reports/pages/item_table.hpp"
#include "reports/pages/validity_table.hpp"

namespace surveyscore {

void ShortFormFrame::add_record(const Dictionary& responses, const Dictionary& scores) {
  const ReportForm& form = mBatch.form();
  // Reading comes first because it throws on a bad score, and the batch and the pairs are then
  // still unchanged.
  const ReportRecord record = read_record(form, responses, scores);
  mBatch.add(record);
  for (const Component summary : {Physical, Mental}) {
    if (!record.has_score(form.column_of(summary))) continue;
    const double score = record.scoreValues[form.column_of(summary)];
    for (std::size_t item = 0; item < form.items.size(); ++item) {
      const std::int8_t answer = record.answers[item];
      // Missing and out-of-range answers stay out, so items can differ in their number of pairs.
      // The recoded value is paired, not the category: for PellinPF, category 1 counts as 5.
      if (is_valid(answer)) mPairs[item][summary].add(form.items[item].recode.of(answer), score);
    }
  }
}

void ShortFormFrame::fill_quality_page(PageTemplate& page, IndicatorPanel& panel) const {
  // Bound by position, so these names must follow the order of the members of AnswerIndicators.
  const auto [complete, inRange, withoutEstimation, withEstimation] =
      AnswerIndicators(mBatch, settings);
  // Checked before this method sets any variable; the exception also keeps the quality page from
  // being saved.
  if (!std::in_range<Long>(complete.share.whole)) {
    throw Error(Error::kOverflow, "Overflow: the report has too many answers to count.");
  }
  const ItemValidity validity(mBatch.form(), mPairs);
  const Indicator convergent{"convergent_validity", validity.convergent.passes,
                             settings.dqiConvergentValidity};
  const Indicator discriminant{"discriminant_validity", validity.discriminant.passes,
                               settings.dqiDiscriminantValidity};

  page.SetVariable("total_records_in_file", std::to_string(mBatch.record_count()));
  panel.show_percents({complete, inRange});
  panel.show_thresholds({complete, inRange});
  panel.show_percents({withoutEstimation, withEstimation});
  // The validity thresholds are written here, but their percents and verdicts follow only after
  // the tables.
  panel.show_thresholds({withoutEstimation, withEstimation, convergent, discriminant});
  panel.judge({complete, inRange, withoutEstimation});

  fill_item_table(page, mBatch);
  fill_validity_table(page, mBatch.form(), validity);
  panel.conclude({convergent, discriminant});

  fill_item_lists(page, mBatch);
  page.SetVariable("convergent_validity_items", list_text(validity.convergent.failures));
  page.SetVariable("discriminant_validity_items", list_text(validity.discriminant.failures));
  // Comes last because the message depends on the verdicts from both judge and conclude.
  panel.show_message();
}

}  // namespace surveyscore
