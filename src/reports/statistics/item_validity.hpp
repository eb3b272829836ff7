#pragma once

#include <optional>

#include "reports/batch/report_form.hpp"
#include "reports/statistics/correlation.hpp"
#include "reports/statistics/findings.hpp"

namespace surveyscore {

/// By item and summary.
using ItemSummaryPairs = std::array<std::array<PairSums, 2>, kMostItems>;

/// Whether the items of a short form go with the summary that their scale belongs to.
struct ItemValidity {
  ItemValidity(const ReportForm& form, const ItemSummaryPairs& pairs);

  std::array<std::array<std::optional<double>, 2>, kMostItems> correlations{};
  Findings convergent;
  Findings discriminant;
};

}  // namespace surveyscore
