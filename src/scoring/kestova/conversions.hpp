#pragma once

#include <surveyscore/dictionary.hpp>

#include "scoring/norms.hpp"

// Conversions between the scale scores of the two versions of the 36-item survey. Each reads eight
// scores from `input` and writes eight to `output`.

namespace surveyscore::kestova {

void v2_to_v1(const Dictionary& input, Dictionary& output);
void nbs_to_v1(const Dictionary& input, const NormSet& norms, Dictionary& output);
void v1_to_nbs(const Dictionary& input, const NormSet& norms, Dictionary& output);

}  // namespace surveyscore::kestova
