#pragma once

#include <algorithm>
#include <limits>

#include "reports/batch/share.hpp"

namespace surveyscore {

/// Tells a constant column from the values themselves. Its sums cannot: they leave rounding noise,
/// which grows with the batch, and a quotient of noise looks like a statistic.
class Spread {
 public:
  void add(double value) {
    mLowest = std::min(mLowest, value);
    mHighest = std::max(mHighest, value);
  }

  bool is_constant() const { return mHighest - mLowest < 1e-9; }

 private:
  double mLowest = std::numeric_limits<double>::infinity();
  double mHighest = -std::numeric_limits<double>::infinity();
};

/// The running sums behind the variance of a column of values.
struct ColumnSums {
  double sum = 0;
  double sumOfSquares = 0;
  Spread spread;

  void add(double value) {
    sum += value;
    sumOfSquares += value * value;
    spread.add(value);
  }

  /// The sum of the squared deviations from the mean of `n` values.
  double variation(Count n) const { return sumOfSquares - sum * sum / static_cast<double>(n); }
  bool is_constant() const { return spread.is_constant(); }
};

}  // namespace surveyscore
