#pragma once

#include <array>
#include <tuple>

namespace surveyscore {

/// Joins constant tables into one, at compile time.
template <typename... Arrays>
constexpr auto join_arrays(const Arrays&... arrays) {
  return std::apply([](const auto&... rows) { return std::array{rows...}; },
                    std::tuple_cat(arrays...));
}

}  // namespace surveyscore
