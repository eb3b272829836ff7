/*
 * Sets up the report of one questionnaire, with a form built at compile time and run by the long
 * form frame.
 */
#include <surveyscore/reports.hpp>

#include "common/kestova_items.hpp"
#include "reports/long_form_frame.hpp"

namespace surveyscore {
namespace {

constexpr ReportForm kForm = long_form(kestova::kVersion2);

}  // namespace

Kestovav2_Report::Kestovav2_Report() : LongFormReport(std::make_unique<LongFormFrame>(kForm)) {}

}  // namespace surveyscore
