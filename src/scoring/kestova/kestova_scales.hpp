#pragma once

#include <optional>

#include "common/estimation_rule.hpp"
#include "scoring/answers.hpp"

// The 0-100 scale scores of the 36-item survey. A scale with too few answers has none.

namespace surveyscore::kestova {

/// From the sum of the recoded answers, each missing one counting as the mean of the others.
/// Error 6 when the rule admits a scale without any answer.
std::optional<double> scale_score(const Answers& answers, Scale scale, EstimationRule rule);

/// Physical Functioning from the latent trait behind whichever of its items were answered.
std::optional<double> latent_pf_score(const Answers& answers);

}  // namespace surveyscore::kestova
