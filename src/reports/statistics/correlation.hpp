#pragma once

#include <optional>

#include "reports/statistics/column_sums.hpp"

namespace surveyscore {

/// The running sums of Pearson's correlation between an item, x, and a score, y.
struct PairSums {
  Count pairCount = 0;
  ColumnSums x;
  ColumnSums y;
  double sumXY = 0;

  void add(double xValue, double yValue) {
    ++pairCount;
    x.add(xValue);
    y.add(yValue);
    sumXY += xValue * yValue;
  }
};

/// 0 without a pair, 1 from a single pair, `whenConstant` when x or y never varies, and none when
/// rounding has lost the variance. Error 6 when the sums have overflowed.
std::optional<double> correlation(const PairSums& sums, std::optional<double> whenConstant);

}  // namespace surveyscore
