/*
 * Sets up the report of a survey with summary scores only, on the short form frame.
 */
#include <surveyscore/reports.hpp>

#include "common/dunmore_items.hpp"
#include "reports/short_form_frame.hpp"

namespace surveyscore {
namespace {

// Must have static lifetime, since a Batch keeps only a reference to its form.
constexpr ReportForm kForm = {
    .items = dunmore::kVersion1,
    .mScoreKeys = kSummaryKeys,
    .estimateNeedsEveryPair = true,
};

}  // namespace

Dunmore_Report::Dunmore_Report() : ShortFormReport(std::make_unique<ShortFormFrame>(kForm)) {}

}  // namespace surveyscore
