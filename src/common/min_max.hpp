#pragma once

#include <span>

namespace surveyscore {

/// A running minimum and maximum, in which 0 means not set yet.
constexpr void min_max(std::span<const double> values, double& lowest, double& highest) {
  for (const double value : values) {
    if (value < lowest || lowest == 0) lowest = value;
    if (value > highest || highest == 0) highest = value;
  }
}

}  // namespace surveyscore
