#pragma once

#include "reports/batch/batch.hpp"
#include "reports/pages/indicators.hpp"
#include "reports/report_settings.hpp"

namespace surveyscore {

/// The indicators that every survey's data-quality page has.
struct AnswerIndicators {
  /// Error 6 for a batch without records, of which no percent can be taken.
  AnswerIndicators(const Batch& batch, const ReportSettings& settings);

  Indicator complete;
  Indicator inRange;
  Indicator withoutEstimation;
  Indicator withEstimation;
};

}  // namespace surveyscore
