#pragma once

#include <array>
#include <deque>

#include "reports/batch/estimability.hpp"
#include "reports/batch/report_record.hpp"
#include "reports/batch/share.hpp"

namespace surveyscore {

struct ItemStat {
  Count validCount = 0;
  Count missingCount = 0;
  Count outOfRangeCount = 0;
  std::array<Count, kMostCategories> freq{};

  Count answered() const { return validCount + outOfRangeCount; }
  /// Out of the records.
  Share missing() const { return {missingCount, answered() + missingCount}; }
  /// Out of the answers given.
  Share out_of_range() const { return {outOfRangeCount, answered()}; }
};

/// The present scores of one column, in record order. A deque grows without a doubling copy.
using ScoreColumn = std::deque<double>;

/// What every report keeps of its records.
class Batch {
 public:
  explicit Batch(const ReportForm& form) : mForm(form) {}

  /// Error 6 when the record count would pass 32 bits.
  void add(const ReportRecord& record);

  const ReportForm& form() const { return mForm; }
  Count record_count() const { return mRecordCount; }
  const ItemStat& item_stat(std::size_t item) const { return mItemStats[item]; }
  const ScoreColumn& scores(std::size_t column) const { return mScoreColumns[column]; }
  const Estimability& estimability() const { return mEstimability; }

  /// An item outside the scales is optional: it was on the form if anyone answered it.
  bool is_part_of_form(std::size_t item) const;

  /// Valid answers, out of those expected.
  Share complete_response_rate() const;
  /// Valid answers, out of those given.
  Share in_range_rate() const;
  /// The scores that the answers allow under one demand, out of those that the quality page rates.
  Share estimable_rate(Count Coverage::*demand) const;

 private:
  const ReportForm& mForm;
  Count mRecordCount = 0;
  std::array<ItemStat, kMostItems> mItemStats{};
  std::array<ScoreColumn, kMostScoreColumns> mScoreColumns;
  Estimability mEstimability;
};

}  // namespace surveyscore
