/*
 * Judges whether each item goes with its own scale more than with the others, and whether each
 * scale is reliable. The constructor walks the scales in order, so the lists of failures follow
 * that order. For each item, `judge_item` first fills the whole row of correlations, then tests
 * the own one against a minimum and compares it with the other seven through `compare`.
 */
#include "reports/statistics/item_scaling.hpp"

#include <cmath>

#include "reports/statistics/compare_statistics.hpp"

namespace surveyscore {
namespace {

constexpr double kLeastOwnCorrelation = 0.4;
constexpr double kLeastAlpha = 0.7;

/// A constant column has a covariance of 0, which these reports take as a correlation of 0.
std::optional<double> item_scale_correlation(const PairSums& sums) {
  return correlation(sums, 0.0);
}

Scaling compare(std::optional<double> own, std::optional<double> other, Count ownPairs) {
  if (ownPairs == 0) return Scaling::Unknown;
  const double standardError = 1 / std::sqrt(static_cast<double>(ownPairs));
  // An undefined correlation counts as 0 here, whereas the test against kLeastOwnCorrelation ranks
  // it below every number and fails it.
  const double difference = own.value_or(0) - other.value_or(0);
  // With 100 pairs the standard error is 0.1: a difference of 0.2 or more is ClearlyHigher, 0.15
  // is Higher, 0 down to -0.1 is NotHigher, and -0.15 is ClearlyLower.
  if (std::is_gteq(compare_statistics(difference, 2 * standardError)))
    return Scaling::ClearlyHigher;
  if (std::is_gt(compare_statistics(difference, 0))) return Scaling::Higher;
  if (std::is_gteq(compare_statistics(difference, -standardError))) return Scaling::NotHigher;
  return Scaling::ClearlyLower;
}

}  // namespace

ItemScaling::ItemScaling(const Questionnaire& items, const ItemScalePairs& pairs,
                         const ReliabilitySums& sums) {
  for (const Scale scale : kScales) {
    for (const std::size_t item : items.items_of(scale))
      judge_item(items[item].key, item, scale, pairs[item]);
    reliabilities[scale] = sums.scale_alpha(scale);
    // A scale without an alpha fails, since an undefined statistic ranks below kLeastAlpha.
    scaleReliability.record(kScaleKeys[scale], std::is_gteq(compare_statistics(
                                                   reliabilities[scale].alpha, kLeastAlpha)));
  }
}

void ItemScaling::judge_item(const Key& key, std::size_t item, Scale own,
                             const PerScale<PairSums>& pairs) {
  auto& r = correlations[item];
  for (const Scale scale : kScales) r[scale] = item_scale_correlation(pairs[scale]);
  internalConsistency.record(key, std::is_gteq(compare_statistics(r[own], kLeastOwnCorrelation)));

  // The percent counts comparisons, the list names items; an unknown one lowers only the percent.
  bool fails = false;
  comparisons[item][own] = Scaling::OwnScale;
  for (const Scale other : kScales) {
    if (other == own) continue;
    const Scaling result = compare(r[own], r[other], pairs[own].pairCount);
    comparisons[item][other] = result;
    discriminantValidity.passes.count(result == Scaling::ClearlyHigher ||
                                      result == Scaling::Higher);
    fails |= result == Scaling::NotHigher || result == Scaling::ClearlyLower;
  }
  // The key is added once, after the loop, however many scales the item fails against.
  if (fails) discriminantValidity.failures.push_back(key);
}

}  // namespace surveyscore
