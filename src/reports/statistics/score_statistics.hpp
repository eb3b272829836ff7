#pragma once

#include <optional>

#include "reports/batch/batch.hpp"

namespace surveyscore {

/// The statistics of one score column. A column without scores has none of them.
struct ScoreStat {
  Count n = 0;
  std::optional<double> mean{};
  std::optional<double> p25{};
  std::optional<double> p50{};
  std::optional<double> p75{};
  std::optional<double> standardDeviation{};
  std::optional<double> minScore{};
  std::optional<double> maxScore{};
};

ScoreStat score_statistics(const ScoreColumn& column);

}  // namespace surveyscore
