#include "reports/statistics/score_statistics.hpp"

#include <cmath>
#include <numeric>
#include <span>
#include <vector>

#include "common/quick_sort.hpp"

namespace surveyscore {
namespace {

/// The sample standard deviation, and 0 for a single score.
double score_std_dev(std::span<const double> scores, double mean) {
  if (scores.size() == 1) return 0;
  double squares = 0;
  for (const double score : scores) squares += (score - mean) * (score - mean);
  return std::sqrt(squares / static_cast<double>(scores.size() - 1));
}

/// The score at the cut, or the mean of its two neighbours when the cut falls between them.
double quartile(std::span<const double> sorted, std::size_t quarters) {
  const std::size_t position = sorted.size() * quarters / 4;
  const bool between = sorted.size() * quarters % 4 == 0;
  return between ? (sorted[position - 1] + sorted[position]) / 2 : sorted[position];
}

void compute_percentiles(std::span<double> scores, ScoreStat& stat) {
  quick_sort(scores, 0, static_cast<std::int32_t>(scores.size() - 1));
  stat.minScore = scores.front();
  stat.p25 = quartile(scores, 1);
  stat.p50 = quartile(scores, 2);
  stat.p75 = quartile(scores, 3);
  stat.maxScore = scores.back();
}

}  // namespace

ScoreStat score_statistics(const ScoreColumn& column) {
  if (column.empty()) return {};
  std::vector<double> scores(column.begin(), column.end());
  // The sums come before the sort: their last bits depend on the order.
  const double mean =
      std::accumulate(scores.begin(), scores.end(), 0.0) / static_cast<double>(scores.size());
  ScoreStat stat{
      .n = std::ssize(scores), .mean = mean, .standardDeviation = score_std_dev(scores, mean)};
  compute_percentiles(scores, stat);
  return stat;
}

}  // namespace surveyscore
