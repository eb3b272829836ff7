#pragma once

#include <surveyscore/dictionary.hpp>

#include "scoring/answers.hpp"
#include "scoring/norms.hpp"
#include "scoring/summaries.hpp"

namespace surveyscore::kestova {

/// What an engine's version and options decide about scoring.
struct ProfileRules {
  EstimationRule rule;
  const NormSet& norms;
  const Regressions& regressions;
  bool obliqueSummaries;
  bool version1Levels;
};

/// Writes the scale scores, the summaries and RCI, and tells how many of the first two it computed.
int write_profile(const Answers& answers, const ProfileRules& rules, Dictionary& results);

}  // namespace surveyscore::kestova
