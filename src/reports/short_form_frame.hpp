#pragma once

#include "reports/report_frame.hpp"
#include "reports/statistics/item_validity.hpp"

namespace surveyscore {

/// The report of the 12-item and 8-item surveys, which tests each item against the two summaries.
class ShortFormFrame final : public ReportFrame {
 public:
  using ReportFrame::ReportFrame;

  void add_record(const Dictionary& responses, const Dictionary& scores) override;

 private:
  void fill_quality_page(PageTemplate& page, IndicatorPanel& panel) const override;

  ItemSummaryPairs mPairs{};
};

}  // namespace surveyscore
