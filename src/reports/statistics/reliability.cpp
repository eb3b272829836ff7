#include "reports/statistics/reliability.hpp"

namespace surveyscore {
namespace {

/// alpha = k r / (1 + (k - 1) r), solved for r.
std::optional<double> average_correlation(double alpha, double k) {
  if (alpha == 0) return std::nullopt;
  const double d = k / alpha + 1 - k;
  return d == 0 ? std::nullopt : std::optional(1 / d);
}

}  // namespace

void ReliabilitySums::add(const RecordAnswers& answers, Scale scale) {
  double raw = 0;
  for (const std::size_t item : mItems.items_of(scale)) {
    const double value = mItems[item].recode.of(answers[item]);
    mItemSums[item].add(value);
    raw += value;
  }
  mRawSums[scale].add(raw);
  ++mAlphaN[scale];
}

ScaleReliability ReliabilitySums::scale_alpha(Scale scale) const {
  const Count n = mAlphaN[scale];
  if (n <= 1 || mRawSums[scale].is_constant()) return {};
  const auto variance = [n](const ColumnSums& sums) {
    return sums.variation(n) / static_cast<double>(n - 1);
  };
  const double total = variance(mRawSums[scale]);
  if (total <= 0) return {};

  double sumVar = 0;
  int varying = 0;
  for (const std::size_t item : mItems.items_of(scale)) {
    if (mItemSums[item].is_constant()) continue;
    sumVar += variance(mItemSums[item]);
    ++varying;
  }
  // One varying item has the variance of the whole scale, whatever rounding makes of the two.
  const auto k = static_cast<double>(mItems.items_of(scale).count);
  const double alpha = varying == 1 ? 0 : (1 - sumVar / total) * k / (k - 1);
  return {alpha, average_correlation(alpha, k)};
}

}  // namespace surveyscore
