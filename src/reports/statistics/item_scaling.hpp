#pragma once

#include <optional>

#include "reports/statistics/findings.hpp"
#include "reports/statistics/item_scale_sums.hpp"
#include "reports/statistics/reliability.hpp"

namespace surveyscore {

/// How an item's correlation with its own scale compares with that with another.
enum class Scaling { OwnScale, Unknown, ClearlyHigher, Higher, NotHigher, ClearlyLower };

/// Whether the items of the 36-item survey behave as their scales assume.
struct ItemScaling {
  ItemScaling(const Questionnaire& items, const ItemScalePairs& pairs, const ReliabilitySums& sums);

  std::array<PerScale<std::optional<double>>, kMostItems> correlations{};
  std::array<PerScale<Scaling>, kMostItems> comparisons{};
  PerScale<ScaleReliability> reliabilities{};

  Findings internalConsistency;
  Findings discriminantValidity;
  Findings scaleReliability;

 private:
  void judge_item(const Key& key, std::size_t item, Scale own, const PerScale<PairSums>& pairs);
};

}  // namespace surveyscore
