/*
 * Sets up a short form report with its own table of twelve items. The length of an item's recode
 * list is also its number of categories, so the PF items take 1 to 3 and the others 1 to 5. The
 * frame does the rest from the form.
 */
#include <surveyscore/reports.hpp>

#include "reports/short_form_frame.hpp"

namespace surveyscore {
namespace {

// Unlike the engine, the report recodes GH01 in whole steps.
// clang-format off
constexpr Item kItems[] = {
    {"PF02", PF, {1, 2, 3}},
    {"PF04", PF, {1, 2, 3}},
    {"RP02", RP, {1, 2, 3, 4, 5}},
    {"RP03", RP, {1, 2, 3, 4, 5}},
    {"BP02", BP, {5, 4, 3, 2, 1}},
    {"GH01", GH, {5, 4, 3, 2, 1}},
    {"VT02", VT, {5, 4, 3, 2, 1}},
    {"SF02", SF, {1, 2, 3, 4, 5}},
    {"RE02", RE, {1, 2, 3, 4, 5}},
    {"RE03", RE, {1, 2, 3, 4, 5}},
    {"MH03", MH, {5, 4, 3, 2, 1}},
    {"MH04", MH, {1, 2, 3, 4, 5}},
};
// clang-format on
constexpr Questionnaire kQuestionnaire{kItems};

// With ratesScaleScores, the estimable rates pool ten columns instead of two, so 100 records give
// a whole of 1000.
constexpr ReportForm kForm = {
    .items = kQuestionnaire,
    .mScoreKeys = kProfileKeys,
    .frequencyCells = 5,
    .ratesScaleScores = true,
};

}  // namespace

Dunmorev2_Report::Dunmorev2_Report() : ShortFormReport(std::make_unique<ShortFormFrame>(kForm)) {}

}  // namespace surveyscore
