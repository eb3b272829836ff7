#pragma once

#include <cstdint>
#include <span>

namespace surveyscore {

/// Sorts the elements first..last in ascending order, in O(n log n) on every input.
///
/// Error 6 when first + last does not fit 32 bits; error 9 when the middle of the range, or an end
/// of a range that is not empty, lies outside `values`. Either leaves them as they were.
void quick_sort(std::span<double> values, std::int32_t first, std::int32_t last);

}  // namespace surveyscore
