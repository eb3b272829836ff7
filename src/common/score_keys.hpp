#pragma once

#include <surveyscore/dictionary.hpp>

#include <array>

#include "common/scales.hpp"
#include "platform/join_arrays.hpp"

// What engines and reports agree on: the keys of the score dictionary.

namespace surveyscore {

/// Stands in a dictionary for a missing answer, and for a score that cannot be computed.
inline constexpr Integer kMissing = -1;

/// The 0-100 scores.
inline constexpr PerScale<Key> kScaleKeys = {"PF", "RP", "BP", "GH", "VT", "SF", "RE", "MH"};

inline constexpr PerScale<Key> kNormBasedKeys = {"PF_NBS", "RP_NBS", "BP_NBS", "GH_NBS",
                                                 "VT_NBS", "SF_NBS", "RE_NBS", "MH_NBS"};

/// The physical summary, then the mental one.
using SummaryKeys = std::array<Key, 2>;

inline constexpr SummaryKeys kSummaryKeys = {"PCS", "MCS"};
inline constexpr SummaryKeys kObliqueKeys = {"PCS_OBL", "MCS_OBL"};
inline constexpr SummaryKeys kPellinSummaryKeys = {"PCS8", "MCS8"};

inline constexpr Key kConsistencyKey = "RCI";
inline constexpr Key kQuorvanKey = "Quorvan";
inline constexpr Key kQuorvanR2Key = "Quorvan_R2";

/// Every scale in both metrics, then PCS and MCS.
inline constexpr auto kProfileKeys = join_arrays(kScaleKeys, kNormBasedKeys, kSummaryKeys);
inline constexpr auto kPellinKeys = join_arrays(kNormBasedKeys, kPellinSummaryKeys);

}  // namespace surveyscore
