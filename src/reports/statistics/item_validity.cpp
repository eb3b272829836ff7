/*
 * Correlates each item of a short form with both summaries, then asks whether the own correlation
 * is high enough and whether it is at least as high as the other. Both verdicts allow for rounding
 * through `compare_statistics`.
 */
#include "reports/statistics/item_validity.hpp"

#include "reports/statistics/compare_statistics.hpp"

namespace surveyscore {
namespace {

constexpr double kLeastCorrelation = 0.3;

std::optional<double> item_summary_correlation(const PairSums& sums) {
  return correlation(sums, std::nullopt);
}

}  // namespace

ItemValidity::ItemValidity(const ReportForm& form, const ItemSummaryPairs& pairs) {
  for (const Scale scale : kScales) {
    const Component own = scale <= GH ? Physical : Mental;
    const Component other = own == Physical ? Mental : Physical;
    for (const std::size_t item : form.items.items_of(scale)) {
      auto& r = correlations[item];
      r = {item_summary_correlation(pairs[item][Physical]),
           item_summary_correlation(pairs[item][Mental])};
      convergent.record(form.items[item].key,
                        std::is_gteq(compare_statistics(r[own], kLeastCorrelation)));
      // Items of the scales from GH to lastMixedScale are left out of the second test only; their
      // correlations and first verdict are already recorded.
      if (scale >= GH && scale <= form.lastMixedScale) continue;
      // A tie passes, even that of two undefined correlations.
      discriminant.record(form.items[item].key, std::is_gteq(compare_statistics(r[own], r[other])));
    }
  }
}

}  // namespace surveyscore
