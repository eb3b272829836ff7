/*
 * Computes the answer indicators and writes indicators into a page, as variables named by a prefix
 * and the indicator's name. The panel works on references to the page and to a verdict that the
 * caller owns. Judging can only clear that verdict, so the message is right only after the last
 * judge() or conclude().
 */
#include "reports/indicators.hpp"

#include <surveyscore/error.hpp>

#include "reports/cell_text.hpp"

namespace surveyscore {

AnswerIndicators::AnswerIndicators(const Batch& batch, const ReportSettings& settings)
    : complete{"complete_responses", batch.complete_response_rate(), settings.dqiCompleteResponses},
      inRange{"in_range", batch.in_range_rate(), settings.dqiInRangeResponses},
      withoutEstimation{"estimatable_no_mde", batch.estimable_rate(&Coverage::completeCount),
                        settings.dqiEstimableComplete},
      withEstimation{"estimatable_with_mde", batch.estimable_rate(&Coverage::estimableCount),
                     settings.dqiEstimableWithMissing} {
  // With no records all four shares are 0 of 0, which percent() turns into 0, so an empty batch
  // would look like a bad one.
  if (batch.record_count() == 0) {
    throw Error(Error::kOverflow, "Overflow: no record was added, so there is nothing to report.");
  }
}

void IndicatorPanel::show_percents(std::initializer_list<Indicator> indicators) {
  for (const Indicator& indicator : indicators) {
    mPage.SetVariable("percent_" + indicator.name, percent_text(indicator.share));
  }
}

// The pattern has no decimals, but judge() compares the threshold unrounded.
void IndicatorPanel::show_thresholds(std::initializer_list<Indicator> indicators) {
  for (const Indicator& indicator : indicators) {
    mPage.SetVariable("normal_" + indicator.name, threshold_text(indicator.threshold));
  }
}

void IndicatorPanel::judge(std::initializer_list<Indicator> indicators) {
  for (const Indicator& indicator : indicators) {
    // Judged on the share, not on the text shown: 2249 of 2500 is 89.96, which appears as 90.0 and
    // still fails a threshold of 90. A share equal to its threshold passes.
    const bool fails = indicator.share.is_below(indicator.threshold);
    mPage.SetVariable("satisfactory_" + indicator.name, fails ? "NO" : "YES");
    // Never set back to true here, so a later pass cannot hide an earlier failure.
    if (fails) mSatisfactory = false;
  }
}

void IndicatorPanel::conclude(std::initializer_list<Indicator> indicators) {
  for (const Indicator& indicator : indicators) {
    show_percents({indicator});
    judge({indicator});
  }
}

void IndicatorPanel::show_message() {
  constexpr const char* kSatisfactory = "Data Quality Indicators appear to be satisfactory. ";
  constexpr const char* kWarning =
      "Warning: Data Quality Indicators suggest potential problems with your data.  "
      "Review this Data Quality Evaluation Report and check your data before rescoring. ";
  mPage.SetVariable("vantic_message", mSatisfactory ? kSatisfactory : kWarning);
}

}  // namespace surveyscore
