/*
 * Keeps running counts and score columns as records are added, and derives rates from them on
 * request. add() feeds the item, column and estimability counts alike, while the rate methods only
 * read them. Each rate adds up parts and wholes first and leaves the division to Share.
 */
#include "reports/batch/batch.hpp"

#include <surveyscore/error.hpp>

#include <limits>

namespace surveyscore {
namespace {

void tally(ItemStat& stat, std::int8_t answer) {
  if (is_valid(answer)) {
    ++stat.validCount;
    ++stat.freq[static_cast<std::size_t>(answer - 1)];
  } else {
    ++(answer == kMissing ? stat.missingCount : stat.outOfRangeCount);
  }
}

}  // namespace

void Batch::add(const ReportRecord& record) {
  // Tested before any tally, so a record refused here leaves the batch as it was.
  if (mRecordCount == std::numeric_limits<Long>::max()) {
    throw Error(Error::kOverflow, "Overflow: the report has too many records.");
  }
  for (std::size_t column = 0; column < mForm.mScoreKeys.size(); ++column) {
    // Absent scores are skipped, so a column can be shorter than the record count, and its entry n
    // need not come from record n.
    if (record.has_score(column)) mScoreColumns[column].push_back(record.scoreValues[column]);
  }
  for (std::size_t item = 0; item < mForm.items.size(); ++item)
    tally(mItemStats[item], record.answers[item]);
  mEstimability.tally_scale_estimability(mForm, record.validAnswers);
  ++mRecordCount;
}

bool Batch::is_part_of_form(std::size_t item) const {
  return mForm.items[item].scale || mItemStats[item].answered() > 0;
}

Share Batch::complete_response_rate() const {
  Share rate;
  for (std::size_t item = 0; item < mForm.items.size(); ++item) {
    // With 2 records, 3 scale items and an optional item that nobody answered, the whole is 6, not
    // 8.
    if (is_part_of_form(item)) rate += {mItemStats[item].validCount, mRecordCount};
  }
  return rate;
}

Share Batch::in_range_rate() const {
  Share rate;
  for (const ItemStat& stat : mItemStats) rate += {stat.validCount, stat.answered()};
  return rate;
}

Share Batch::estimable_rate(Count Coverage::*demand) const {
  Share rate;
  for (const Coverage& column : mEstimability.columns(mForm.ratesScaleScores))
    rate += {column.*demand, mRecordCount};
  return rate;
}

}  // namespace surveyscore
