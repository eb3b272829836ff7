#pragma once

#include "scoring/answers.hpp"

namespace surveyscore::kestova {

/// How many of fifteen pairs of answers contradict each other, or -1 when no pair has two valid
/// answers.
int consistency_index(const Answers& answers);

}  // namespace surveyscore::kestova
