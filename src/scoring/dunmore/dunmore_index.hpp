#pragma once

#include "scoring/answers.hpp"

namespace surveyscore::dunmore {

/// The preference index of the 12-item survey, -1 unless its seven answers are valid. The draws,
/// in [0, 1), split answer 3 of the first version's VT02 and MH04; the second version needs none.
double quorvan_r2(const Answers& answers, double vitalityDraw = 0, double mentalDraw = 0);

}  // namespace surveyscore::dunmore
