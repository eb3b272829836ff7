#include "reports/statistics/reliability.hpp"

#include "reports/statistics/compare_statistics.hpp"

namespace surveyscore {
namespace {

// Every recoded answer is a whole number of tenths, so sums in that unit are exact. Summed as they
// stand, the decimals of BP01 and GH01 would leave noise that grows with the batch.
constexpr double kTenths = 10;

double variance(ColumnSums sums, Count n) {
  sums.sum /= kTenths;
  sums.sumOfSquares /= kTenths * kTenths;
  return sums.variation(n) / static_cast<double>(n - 1);
}

/// alpha = k r / (1 + (k - 1) r), solved for r.
std::optional<double> average_correlation(double alpha, double k) {
  if (std::is_eq(compare_statistics(alpha, 0))) return std::nullopt;
  const double d = k / alpha + 1 - k;
  return d == 0 ? std::nullopt : std::optional(1 / d);
}

}  // namespace

void ReliabilitySums::add(const RecordAnswers& answers, Scale scale) {
  double raw = 0;
  for (const std::size_t item : mItems.items_of(scale)) {
    const double value = mItems[item].recode.of(answers[item]) * kTenths;
    mItemSums[item].add(value);
    raw += value;
  }
  mRawSums[scale].add(raw);
  ++mAlphaN[scale];
}

ScaleReliability ReliabilitySums::scale_alpha(Scale scale) const {
  const Count n = mAlphaN[scale];
  if (n <= 1 || mRawSums[scale].is_constant()) return {};
  const double total = variance(mRawSums[scale], n);
  if (total <= 0) return {};

  double sumVar = 0;
  for (const std::size_t item : mItems.items_of(scale)) {
    if (!mItemSums[item].is_constant()) sumVar += variance(mItemSums[item], n);
  }
  const auto k = static_cast<double>(mItems.items_of(scale).count);
  const double alpha = (1 - sumVar / total) * k / (k - 1);
  return {alpha, average_correlation(alpha, k)};
}

}  // namespace surveyscore
