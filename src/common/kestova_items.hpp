/*
 * Holds the recoding tables for two versions of a survey, both indexed by one enum. An answer's
 * position in an item's list picks its worth, so a descending list reverses the item, and the
 * list's length sets which answers are valid. Each table is wrapped in a `Questionnaire`, which
 * works out from the row order where each scale starts and how many items it has. The enum and
 * both tables must therefore keep the same order, with the items of a scale side by side.
 */
#pragma once

#include "common/questionnaire.hpp"

// The items of the 36-item survey, as both its engines and its reports recode them.

namespace surveyscore::kestova {

// clang-format off
/// Indices into either table below.
enum ItemIndex : std::size_t {
  // The values count up from 0 in row order: PF01 is 0, RP01 is 10 and HT is 35. A row inserted in
  // a table but not here would shift every later lookup by one.
  PF01, PF02, PF03, PF04, PF05, PF06, PF07, PF08, PF09, PF10,
  RP01, RP02, RP03, RP04,
  BP01, BP02,
  GH01, GH02, GH03, GH04, GH05,
  VT01, VT02, VT03, VT04,
  SF01, SF02,
  RE01, RE02, RE03,
  MH01, MH02, MH03, MH04, MH05,
  // HT has no scale, so no `items_of` range includes it, though its five answers are still
  // defined.
  HT,
};

// Worths need not be whole: BP01 answered 2 is worth 5.4, and GH01 answered 3 is worth 3.4.
inline constexpr Item kVersion2Items[] = {
    {"PF01", PF, {1, 2, 3}},
    {"PF02", PF, {1, 2, 3}},
    {"PF03", PF, {1, 2, 3}},
    {"PF04", PF, {1, 2, 3}},
    {"PF05", PF, {1, 2, 3}},
    {"PF06", PF, {1, 2, 3}},
    {"PF07", PF, {1, 2, 3}},
    {"PF08", PF, {1, 2, 3}},
    {"PF09", PF, {1, 2, 3}},
    {"PF10", PF, {1, 2, 3}},
    {"RP01", RP, {1, 2, 3, 4, 5}},
    {"RP02", RP, {1, 2, 3, 4, 5}},
    {"RP03", RP, {1, 2, 3, 4, 5}},
    {"RP04", RP, {1, 2, 3, 4, 5}},
    {"BP01", BP, {6.0, 5.4, 4.2, 3.1, 2.2, 1.0}},
    {"BP02", BP, {5, 4, 3, 2, 1}},
    {"GH01", GH, {5.0, 4.4, 3.4, 2.0, 1.0}},
    {"GH02", GH, {1, 2, 3, 4, 5}},
    {"GH03", GH, {5, 4, 3, 2, 1}},
    {"GH04", GH, {1, 2, 3, 4, 5}},
    {"GH05", GH, {5, 4, 3, 2, 1}},
    {"VT01", VT, {5, 4, 3, 2, 1}},
    {"VT02", VT, {5, 4, 3, 2, 1}},
    {"VT03", VT, {1, 2, 3, 4, 5}},
    {"VT04", VT, {1, 2, 3, 4, 5}},
    {"SF01", SF, {5, 4, 3, 2, 1}},
    {"SF02", SF, {1, 2, 3, 4, 5}},
    {"RE01", RE, {1, 2, 3, 4, 5}},
    {"RE02", RE, {1, 2, 3, 4, 5}},
    {"RE03", RE, {1, 2, 3, 4, 5}},
    {"MH01", MH, {1, 2, 3, 4, 5}},
    {"MH02", MH, {1, 2, 3, 4, 5}},
    {"MH03", MH, {5, 4, 3, 2, 1}},
    {"MH04", MH, {1, 2, 3, 4, 5}},
    {"MH05", MH, {5, 4, 3, 2, 1}},
    {"HT", std::nullopt, {1, 2, 3, 4, 5}},
};
// Keeps a view of the array, not a copy, which works because the array has static storage.
inline constexpr Questionnaire kVersion2{kVersion2Items};

// Differs from the table above in four scales: RP and RE items have two answers instead of five,
// VT and MH items six instead of five. So 3 is a valid answer to RP01 there but not here, and VT01
// answered 1 is worth 6 here but 5 there.
inline constexpr Item kVersion1Items[] = {
    {"PF01", PF, {1, 2, 3}},
    {"PF02", PF, {1, 2, 3}},
    {"PF03", PF, {1, 2, 3}},
    {"PF04", PF, {1, 2, 3}},
    {"PF05", PF, {1, 2, 3}},
    {"PF06", PF, {1, 2, 3}},
    {"PF07", PF, {1, 2, 3}},
    {"PF08", PF, {1, 2, 3}},
    {"PF09", PF, {1, 2, 3}},
    {"PF10", PF, {1, 2, 3}},
    {"RP01", RP, {1, 2}},
    {"RP02", RP, {1, 2}},
    {"RP03", RP, {1, 2}},
    {"RP04", RP, {1, 2}},
    {"BP01", BP, {6.0, 5.4, 4.2, 3.1, 2.2, 1.0}},
    {"BP02", BP, {5, 4, 3, 2, 1}},
    {"GH01", GH, {5.0, 4.4, 3.4, 2.0, 1.0}},
    {"GH02", GH, {1, 2, 3, 4, 5}},
    {"GH03", GH, {5, 4, 3, 2, 1}},
    {"GH04", GH, {1, 2, 3, 4, 5}},
    {"GH05", GH, {5, 4, 3, 2, 1}},
    {"VT01", VT, {6, 5, 4, 3, 2, 1}},
    {"VT02", VT, {6, 5, 4, 3, 2, 1}},
    {"VT03", VT, {1, 2, 3, 4, 5, 6}},
    {"VT04", VT, {1, 2, 3, 4, 5, 6}},
    {"SF01", SF, {5, 4, 3, 2, 1}},
    {"SF02", SF, {1, 2, 3, 4, 5}},
    {"RE01", RE, {1, 2}},
    {"RE02", RE, {1, 2}},
    {"RE03", RE, {1, 2}},
    {"MH01", MH, {1, 2, 3, 4, 5, 6}},
    {"MH02", MH, {1, 2, 3, 4, 5, 6}},
    {"MH03", MH, {6, 5, 4, 3, 2, 1}},
    {"MH04", MH, {1, 2, 3, 4, 5, 6}},
    {"MH05", MH, {6, 5, 4, 3, 2, 1}},
    {"HT", std::nullopt, {1, 2, 3, 4, 5}},
};
inline constexpr Questionnaire kVersion1{kVersion1Items};

/// What BP02 is worth, in place of its recoded value, when BP01 and BP02 are both answered 1.
inline constexpr double kPainFree = 6.0;
// clang-format on

}  // namespace surveyscore::kestova
