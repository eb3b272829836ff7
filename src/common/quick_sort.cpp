#include "common/quick_sort.hpp"

#include <surveyscore/error.hpp>

#include <algorithm>
#include <bit>
#include <string>
#include <utility>

namespace surveyscore {
namespace {

/// (first + last) / 2, with halves rounded to even.
std::int64_t middle(std::int64_t first, std::int64_t last) {
  const std::int64_t sum = first + last;
  const std::int64_t below = sum >> 1;
  return below + (sum & below & 1);
}

void require_inside(std::span<const double> values, std::int64_t index) {
  if (index < 0 || index >= std::ssize(values)) {
    throw Error(Error::kSubscriptOutOfRange,
                "Subscript out of range: there is no element " + std::to_string(index) + ".");
  }
}

/// Hoare's partition sort. A range that is still unsorted `depth` levels down has met bad pivots,
/// and goes to heapsort (Musser, 1997).
void partition_sort(double* values, std::int64_t first, std::int64_t last, int depth) {
  // Scores repeat a great deal: most ranges are all one value long before they are short.
  if (std::is_sorted(values + first, values + last + 1)) return;
  if (depth == 0) {
    std::make_heap(values + first, values + last + 1);
    std::sort_heap(values + first, values + last + 1);
    return;
  }
  const double pivot = values[middle(first, last)];
  std::int64_t i = first;
  std::int64_t j = last;
  while (i <= j) {
    while (values[i] < pivot && i < last) ++i;
    while (pivot < values[j] && j > first) --j;
    if (i <= j) std::swap(values[i++], values[j--]);
  }
  if (first < j) partition_sort(values, first, j, depth - 1);
  if (i < last) partition_sort(values, i, last, depth - 1);
}

}  // namespace

void quick_sort(std::span<double> values, std::int32_t first, std::int32_t last) {
  if (!std::in_range<std::int32_t>(std::int64_t{first} + last)) {
    throw Error(Error::kOverflow, "Overflow: the sum of the indices " + std::to_string(first) +
                                      " and " + std::to_string(last) + " does not fit 32 bits.");
  }
  require_inside(values, middle(first, last));
  if (first >= last) return;
  require_inside(values, first);
  require_inside(values, last);
  const auto levels = std::bit_width(static_cast<std::uint32_t>(last - first));
  partition_sort(values.data(), first, last, 2 * static_cast<int>(levels));
}

}  // namespace surveyscore
