/*
 * Writes the percent, threshold and verdict of data-quality indicators into page variables named
 * after each indicator. Judging also clears a flag that the panel shares by reference with the
 * report. The closing message reads that flag, so it has to follow the last judgement.
 */
#include "reports/pages/indicators.hpp"

#include "reports/pages/cell_text.hpp"

namespace surveyscore {

void IndicatorPanel::show_percents(std::initializer_list<Indicator> indicators) {
  for (const Indicator& indicator : indicators) {
    mPage.SetVariable("percent_" + indicator.name, percent_text(indicator.share));
  }
}

void IndicatorPanel::show_thresholds(std::initializer_list<Indicator> indicators) {
  for (const Indicator& indicator : indicators) {
    mPage.SetVariable("normal_" + indicator.name, threshold_text(indicator.threshold));
  }
}

void IndicatorPanel::judge(std::initializer_list<Indicator> indicators) {
  for (const Indicator& indicator : indicators) {
    // A share equal to its threshold passes: at 90, 90 of 100 gives YES and 89 of 100 gives NO.
    const bool fails = indicator.share.is_below(indicator.threshold);
    mPage.SetVariable("satisfactory_" + indicator.name, fails ? "NO" : "YES");
    // A later pass does not set the flag back, so one failure decides the whole report.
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
