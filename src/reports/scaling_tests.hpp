#pragma once

#include <optional>

#include "reports/indicators.hpp"
#include "reports/item_scale_sums.hpp"
#include "reports/reliability.hpp"

namespace surveyscore {

/// How an item's correlation with its own scale compares with that with another.
enum class Scaling { OwnScale, Unknown, ClearlyHigher, Higher, NotHigher, ClearlyLower };

/// Whether the items of the 36-item survey behave as their scales assume.
struct ScalingTests {
  ScalingTests(const Questionnaire& items, const ItemScalePairs& pairs,
               const ReliabilitySums& sums);

  std::array<PerScale<std::optional<double>>, kMostItems> correlations{};
  std::array<PerScale<Scaling>, kMostItems> scaling{};
  PerScale<ScaleReliability> reliabilities{};

  TestResults internalConsistency;
  TestResults discriminantValidity;
  TestResults scaleReliability;

 private:
  void test_item(const Key& key, std::size_t item, Scale own, const PerScale<PairSums>& pairs);
};

}  // namespace surveyscore
