#pragma once

#include "scoring/preference_index.hpp"

namespace surveyscore::dunmore {

// clang-format off
/// Each row: a dimension, its first most severe level, and its decrements by level.
inline constexpr IndexModel mQuorvanR2Weights = {{{
    {QuorvanPhys,   3, {0, 0, -0.045}},
    {QuorvanRole,   3, {0, -0.063, -0.063, -0.063}},
    {QuorvanPain,   4, {0, 0, -0.042, -0.077, -0.137}},
    {QuorvanVital,  4, {0, -0.078, -0.078, -0.078, -0.106}},
    {QuorvanSocial, 4, {0, -0.063, -0.066, -0.081, -0.093}},
    {QuorvanMental, 4, {0, -0.059, -0.059, -0.113, -0.134}},
}}, -0.077};
// clang-format on

}  // namespace surveyscore::dunmore
