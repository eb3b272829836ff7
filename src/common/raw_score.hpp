#pragma once

#include "common/questionnaire.hpp"

namespace surveyscore {

/// The sum of a scale's recoded answers, and the lowest and highest that it could be.
struct RawScore {
  double sum = 0;
  double lowest = 0;
  double highest = 0;

  constexpr void widen_by(const Recode& recode) {
    lowest += recode.lowest();
    highest += recode.highest();
  }

  /// The score from 0 to 100.
  constexpr double transformed() const { return (sum - lowest) / (highest - lowest) * 100; }
};

}  // namespace surveyscore
