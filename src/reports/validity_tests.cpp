/*
 * Tests each short-form item against the two summaries: its own correlation must reach a minimum
 * and must not fall below the other one. The comparisons are exact, so a difference in the last
 * bit can decide a verdict.
 */
#include "reports/validity_tests.hpp"

#include "reports/cell_text.hpp"

namespace surveyscore {
namespace {

constexpr double kLeastCorrelation = 0.3;

std::optional<double> item_summary_correlation(const PairSums& sums) {
  return correlation(sums, std::nullopt);
}

}  // namespace

ValidityTests::ValidityTests(const ReportForm& form, const ItemSummaryPairs& pairs) {
  for (const Scale scale : kScales) {
    const Component own = scale <= GH ? Physical : Mental;
    const Component other = own == Physical ? Mental : Physical;
    for (const std::size_t item : form.items.items_of(scale)) {
      auto& r = correlations[item];
      r = {item_summary_correlation(pairs[item][Physical]),
           item_summary_correlation(pairs[item][Mental])};
      // An empty optional compares as less than any number, so an item with an undefined
      // correlation fails here.
      convergent.record(form.items[item].key, r[own] >= kLeastCorrelation);
      if (scale >= GH && scale <= form.lastMixedScale) continue;
      // The marker takes part as a number, so an item passes when both are undefined.
      discriminant.record(form.items[item].key,
                          r[own].value_or(kNotComputable) >= r[other].value_or(kNotComputable));
    }
  }
}

}  // namespace surveyscore
