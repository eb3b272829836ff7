#pragma once

#include <surveyscore/dictionary.hpp>

#include <optional>

#include "common/estimation_rule.hpp"
#include "scoring/answers.hpp"

// The 0-100 scale scores of the 12-item survey, second version. In a scale of two items, a missing
// one counts with its pair estimate.

namespace surveyscore::dunmore {

/// None for a scale with too few answers.
std::optional<double> scale_score(const Answers& answers, Scale scale, EstimationRule rule);

/// The same from a host's dictionary of one scale's answers, which gains the estimate.
std::optional<double> scale_score(Dictionary& answers, Scale scale, EstimationRule rule);

/// Adds the estimate of the scale's missing item, when the other holds an answer in range.
void add_pair_estimate(Dictionary& answers, Scale scale);

}  // namespace surveyscore::dunmore
