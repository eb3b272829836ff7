#pragma once

#include <deque>

#include "common/estimation_rule.hpp"
#include "reports/batch/report_record.hpp"
#include "reports/statistics/profile_pair_sums.hpp"

namespace surveyscore {

/// By item and scale.
using ItemScalePairs = std::array<PerScale<PairSums>, kMostItems>;

/// Pairs each item of the 36-item survey with each scale. Against its own scale an item meets the
/// score computed without it, which depends on the rule in force when the pages are written; so
/// the answers are kept until then.
class ItemScaleSums {
 public:
  explicit ItemScaleSums(const Questionnaire& items) : mItems(items) {}

  /// Only for a record that has all eight 0-100 scores.
  void add(const ReportRecord& record);

  ItemScalePairs pairs(EstimationRule rule) const;

 private:
  const Questionnaire& mItems;
  std::array<ProfilePairSums, kMostItems> mAgainstReportedScores{};
  std::deque<RecordAnswers> mRecords;
};

}  // namespace surveyscore
