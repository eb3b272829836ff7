#include <surveyscore/reports.hpp>

#include "reports/short_form_frame.hpp"

namespace surveyscore {
namespace {

// Unlike the engine, the report recodes answers in whole steps.
// clang-format off
constexpr Item kItems[] = {
    {"PellinPF", PF, {5, 4, 3, 2, 1}},
    {"PellinRP", RP, {5, 4, 3, 2, 1}},
    {"PellinBP", BP, {6, 5, 4, 3, 2, 1}},
    {"PellinGH", GH, {6, 5, 4, 3, 2, 1}},
    {"PellinVT", VT, {5, 4, 3, 2, 1}},
    {"PellinSF", SF, {5, 4, 3, 2, 1}},
    {"PellinRE", RE, {5, 4, 3, 2, 1}},
    {"PellinMH", MH, {5, 4, 3, 2, 1}},
};
// clang-format on
constexpr Questionnaire kQuestionnaire{kItems};

constexpr ReportForm kForm = {
    .items = kQuestionnaire,
    .mScoreKeys = kPellinKeys,
    .scaleCodes = kNormBasedKeys,
    .lastMixedScale = SF,
    .oneRowPerScale = true,
};

}  // namespace

Pellin_Report::Pellin_Report() : ShortFormReport(std::make_unique<ShortFormFrame>(kForm)) {}

}  // namespace surveyscore
