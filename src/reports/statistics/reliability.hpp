#pragma once

#include <optional>

#include "reports/batch/report_record.hpp"
#include "reports/statistics/column_sums.hpp"

namespace surveyscore {

struct ScaleReliability {
  std::optional<double> alpha;
  std::optional<double> averageCorrelation;
};

/// The sums behind Cronbach's alpha of each scale of the 36-item survey, kept in tenths.
class ReliabilitySums {
 public:
  explicit ReliabilitySums(const Questionnaire& items) : mItems(items) {}

  /// Every item of the scale has a valid answer.
  void add(const RecordAnswers& answers, Scale scale);

  ScaleReliability scale_alpha(Scale scale) const;

 private:
  const Questionnaire& mItems;
  PerScale<Count> mAlphaN{};
  PerScale<ColumnSums> mRawSums{};
  std::array<ColumnSums, kMostItems> mItemSums{};
};

}  // namespace surveyscore
