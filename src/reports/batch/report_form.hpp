#pragma once

#include <span>
#include <string_view>

#include "common/questionnaire.hpp"
#include "common/score_keys.hpp"

namespace surveyscore {

inline constexpr PerScale<std::string_view> mScaleNames = {
    "Physical Functioning", "Role Physical",  "Bodily Pain",  "General Health", "Vitality",
    "Social Functioning",   "Role Emotional", "Mental Health"};

inline constexpr std::size_t kMostScoreColumns = kProfileKeys.size();

/// The two summaries, as indices.
enum Component : std::size_t { Physical, Mental };

/// How one survey's report differs from the others.
struct ReportForm {
  const Questionnaire& items;
  /// The score columns: eight 0-100 scores if it has them, eight norm-based scores if it has them,
  /// and the two summaries.
  std::span<const Key> mScoreKeys;
  PerScale<Key> scaleCodes = kScaleKeys;
  std::size_t frequencyCells = kMostCategories;
  /// The scales from GH to this one go with both summaries: the short forms spare them the test of
  /// discriminant validity.
  Scale lastMixedScale = VT;

  /// The quality page has no rows for items within their scale, since each scale is one item.
  bool oneRowPerScale = false;
  /// The quality page rates the scale scores along with the summaries.
  bool ratesScaleScores = false;
  /// The estimation page counts the records with half of each scale answered.
  bool hasHalfScaleRow = false;
  /// The engine has no estimate for a scale whose two items were both skipped.
  bool estimateNeedsEveryPair = false;
  /// A record as a whole is estimable with all eight scales, not already with both summaries.
  bool recordNeedsEveryScale = false;

  constexpr bool has_0_100_scores() const { return mScoreKeys.size() > 2 * kScaleCount; }
  constexpr bool has_norm_based_scores() const { return mScoreKeys.size() > kScaleCount; }
  constexpr std::size_t column_of(Component summary) const {
    return mScoreKeys.size() - 2 + summary;
  }
};

}  // namespace surveyscore
