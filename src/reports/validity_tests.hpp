#pragma once

#include <optional>

#include "reports/correlation.hpp"
#include "reports/indicators.hpp"

namespace surveyscore {

/// By item and summary.
using ItemSummaryPairs = std::array<std::array<PairSums, 2>, kMostItems>;

/// Whether the items of a short form go with the summary that their scale belongs to.
struct ValidityTests {
  ValidityTests(const ReportForm& form, const ItemSummaryPairs& pairs);

  std::array<std::array<std::optional<double>, 2>, kMostItems> correlations{};
  TestResults convergent;
  TestResults discriminant;
};

}  // namespace surveyscore
