#pragma once

#include "common/questionnaire.hpp"

namespace surveyscore::dunmore {

// clang-format off
/// Indices into every item table of the 12-item survey.
enum ItemIndex : std::size_t {
  PF02, PF04, RP02, RP03, BP02, GH01, VT02, SF02, RE02, RE03, MH03, MH04,
};

/// The engine takes only the valid answers from this table; the report takes the values too.
inline constexpr Item kVersion1Items[] = {
    {"PF02", PF, {1, 2, 3}},
    {"PF04", PF, {1, 2, 3}},
    {"RP02", RP, {1, 2}},
    {"RP03", RP, {1, 2}},
    {"BP02", BP, {5, 4, 3, 2, 1}},
    {"GH01", GH, {5, 4, 3, 2, 1}},
    {"VT02", VT, {6, 5, 4, 3, 2, 1}},
    {"SF02", SF, {1, 2, 3, 4, 5}},
    {"RE02", RE, {1, 2}},
    {"RE03", RE, {1, 2}},
    {"MH03", MH, {6, 5, 4, 3, 2, 1}},
    {"MH04", MH, {1, 2, 3, 4, 5, 6}},
};
inline constexpr Questionnaire kVersion1{kVersion1Items};
// clang-format on

}  // namespace surveyscore::dunmore
