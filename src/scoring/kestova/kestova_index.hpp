#pragma once

#include "scoring/answers.hpp"

// The two preference indices of the 36-item survey, -1 where they cannot be computed. `draw`, in
// [0, 1), splits answer 3 of the first version's six-category items; the second version has none.

namespace surveyscore::kestova {

/// The first model, which needs all eleven of its answers.
double quorvan(const Answers& answers, double draw = 0);

/// The second model, which needs only those that decide a level.
double quorvan_r2(const Answers& answers, double draw = 0);

}  // namespace surveyscore::kestova
