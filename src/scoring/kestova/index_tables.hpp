#pragma once

#include "scoring/preference_index.hpp"

namespace surveyscore::kestova {

// clang-format off
/// Each row: a dimension, its first most severe level, and its decrements by level.
inline constexpr IndexModel mQuorvanWeights = {{{
    {QuorvanPhys,   4, {0, -0.056, -0.056, -0.072, -0.08, -0.134}},
    {QuorvanRole,   3, {0, -0.073, -0.073, -0.073}},
    {QuorvanSocial, 4, {0, -0.08, -0.082, -0.091, -0.107}},
    {QuorvanPain,   5, {0, -0.052, -0.052, -0.076, -0.107, -0.179}},
    {QuorvanMental, 4, {0, -0.062, -0.062, -0.121, -0.136}},
    {QuorvanVital,  4, {0, 0, -0.017, -0.017, -0.043}},
}}, -0.032};

inline constexpr IndexModel mQuorvanR2Weights = {{{
    {QuorvanPhys,   4, {0, -0.035, -0.035, -0.044, -0.056, -0.117}},
    {QuorvanRole,   3, {0, -0.053, -0.053, -0.053}},
    {QuorvanPain,   5, {0, -0.042, -0.042, -0.065, -0.102, -0.171}},
    {QuorvanVital,  4, {0, -0.071, -0.071, -0.071, -0.092}},
    {QuorvanSocial, 4, {0, -0.057, -0.059, -0.072, -0.087}},
    {QuorvanMental, 4, {0, -0.042, -0.042, -0.1, -0.118}},
}}, -0.061};
// clang-format on

}  // namespace surveyscore::kestova
