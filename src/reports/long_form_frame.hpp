#pragma once

#include "reports/report_frame.hpp"
#include "reports/statistics/item_scale_sums.hpp"
#include "reports/statistics/reliability.hpp"

namespace surveyscore {

/// The two versions of the 36-item survey differ in their items alone.
constexpr ReportForm long_form(const Questionnaire& items) {
  return {.items = items,
          .mScoreKeys = kProfileKeys,
          .ratesScaleScores = true,
          .hasHalfScaleRow = true,
          .recordNeedsEveryScale = true};
}

/// The report of the 36-item survey, which tests each item against the eight scales.
class LongFormFrame final : public ReportFrame {
 public:
  explicit LongFormFrame(const ReportForm& form);

  void add_record(const Dictionary& responses, const Dictionary& scores) override;

 private:
  void fill_quality_page(PageTemplate& page, IndicatorPanel& panel) const override;

  Count mConsistentCount = 0;
  ItemScaleSums mItemScaleSums;
  ReliabilitySums mReliabilitySums;
};

}  // namespace surveyscore
