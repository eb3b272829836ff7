/*
 * Works out Pearson's r from the running sums of a pair of columns, after settling the cases that
 * have no quotient.
 */
#include "reports/statistics/correlation.hpp"

#include <surveyscore/error.hpp>

#include <cmath>

namespace surveyscore {

std::optional<double> correlation(const PairSums& sums, std::optional<double> whenConstant) {
  const Count n = sums.pairCount;
  if (n == 0) return 0;
  if (n == 1) return 1;
  if (sums.x.is_constant() || sums.y.is_constant()) return whenConstant;

  const double cov = sums.sumXY - sums.x.sum * sums.y.sum / static_cast<double>(n);
  const double product = sums.x.variation(n) * sums.y.variation(n);
  // This comes before the sign test because a NaN would pass `product <= 0` unnoticed and be
  // returned as a correlation.
  if (!std::isfinite(product))
    throw Error(Error::kOverflow, "Overflow: the scores are too large to correlate.");
  if (product <= 0) return cov == 0 ? whenConstant : std::nullopt;
  return cov / std::sqrt(product);
}

}  // namespace surveyscore
