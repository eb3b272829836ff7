#pragma once

#include <array>
#include <cstddef>

namespace surveyscore {

/// The eight health scales, in the order in which they are scored and shown.
enum Scale : std::size_t { PF, RP, BP, GH, VT, SF, RE, MH };

inline constexpr std::size_t kScaleCount = 8;

template <typename T>
using PerScale = std::array<T, kScaleCount>;

inline constexpr PerScale<Scale> kScales = {PF, RP, BP, GH, VT, SF, RE, MH};

}  // namespace surveyscore
