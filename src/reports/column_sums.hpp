#pragma once

#include <algorithm>
#include <limits>

#include "reports/share.hpp"

namespace surveyscore {

/// The running sums behind the variance of a column of values.
struct ColumnSums {
  double sum = 0;
  double sumOfSquares = 0;
  double lowest = std::numeric_limits<double>::infinity();
  double highest = -std::numeric_limits<double>::infinity();

  void add(double value) {
    sum += value;
    sumOfSquares += value * value;
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }

  /// The sum of the squared deviations from the mean of `n` values.
  double variation(Count n) const { return sumOfSquares - sum * sum / static_cast<double>(n); }

  /// Told from the values themselves: for a constant column `variation` gives rounding noise, which
  /// grows with the batch, and a quotient of noise looks like a statistic.
  bool is_constant() const { return highest - lowest < 1e-9; }
};

}  // namespace surveyscore
