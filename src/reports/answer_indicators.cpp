/*
 * Builds the four answer indicators of a data-quality page by pairing rates from the batch with
 * thresholds from the settings.
 */
#include "reports/answer_indicators.hpp"

#include <surveyscore/error.hpp>

namespace surveyscore {

AnswerIndicators::AnswerIndicators(const Batch& batch, const ReportSettings& settings)
    : complete{"complete_responses", batch.complete_response_rate(), settings.dqiCompleteResponses},
      inRange{"in_range", batch.in_range_rate(), settings.dqiInRangeResponses},
      withoutEstimation{"estimatable_no_mde", batch.estimable_rate(&Coverage::completeCount),
                        settings.dqiEstimableComplete},
      withEstimation{"estimatable_with_mde", batch.estimable_rate(&Coverage::estimableCount),
                     settings.dqiEstimableWithMissing} {
  // The rates above divide nothing yet, so this test can follow them; without it an empty batch
  // would show 0 percent throughout.
  if (batch.record_count() == 0) {
    throw Error(Error::kOverflow, "Overflow: no record was added, so there is nothing to report.");
  }
}

}  // namespace surveyscore
