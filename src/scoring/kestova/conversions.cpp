/*
 * Converts eight scale scores one by one, so a scale that fails leaves the others alone.
 * `score_between` reads each input and filters it: an absent, blank or out-of-range score becomes
 * kMissing in the output, while other values must pass `require_number`. What remains goes through
 * the norms, the first-version levels of the two role scales, or both.
 */
#include "scoring/kestova/conversions.hpp"

#include <optional>

#include "common/score_keys.hpp"
#include "platform/number_text.hpp"
#include "scoring/kestova/version1_levels.hpp"

namespace surveyscore::kestova {
namespace {

/// A blank is an absent score: read as 0, it would convert as the worst health.
std::optional<double> score_between(const Dictionary& input, const Key& key, double lowest,
                                    double highest) {
  const Variant* value = input.Find(key);
  if (value == nullptr || value->is_empty()) return std::nullopt;
  const double score = require_number(*value, key.text());
  return score >= lowest && score <= highest ? std::optional(score) : std::nullopt;
}

/// Here, unlike in `score`, the whole levels are Integers.
Variant converted_level(Scale scale, double score) {
  const double level = version1_level(scale, score);
  // Truncation changes 33.3333 but not 75, so 75 goes out as an Integer and 33.3333 as a Double.
  const int whole = static_cast<int>(level);
  return whole == level ? Variant(whole) : Variant(level);
}

Variant from_version2(const Dictionary& input, Scale scale) {
  const auto score = score_between(input, kScaleKeys[scale], 0, 100);
  if (!score) return kMissing;
  // Outside the role scales the input value is passed on as it came, with its type, and not as the
  // number parsed from it.
  return has_version1_levels(scale) ? converted_level(scale, *score)
                                    : input.Item(kScaleKeys[scale]);
}

Variant from_norm_based(const Dictionary& input, Scale scale, const Norm& norm) {
  // One point of slack at either end admits a norm-based score that was rounded.
  const auto value = score_between(input, kNormBasedKeys[scale], norm_based(norm.z_score(0)) - 1,
                                   norm_based(norm.z_score(100)) + 1);
  if (!value) return kMissing;
  // `norms` must be the set that produced the input, or the score recovered here is a different
  // one.
  const double score = norm.score_from_norm_based(*value);
  // The role scales need no clamping, since the outer levels are open-ended: an RP score of -2
  // gives 0, one of 103 gives 100, and one of 62.5 gives 50.
  if (has_version1_levels(scale)) return converted_level(scale, score);
  // The slack admitted above can carry the score a little past either end.
  if (score < 0) return 0;
  if (score > 100) return 100;
  return score;
}

Variant to_norm_based(const Dictionary& input, Scale scale, const Norm& norm) {
  const auto score = score_between(input, kScaleKeys[scale], 0, 100);
  if (!score) return kMissing;
  return norm_based(norm.z_score(*score));
}

}  // namespace

void v2_to_v1(const Dictionary& input, Dictionary& output) {
  for (const Scale scale : kScales) output.Item(kScaleKeys[scale], from_version2(input, scale));
}

void nbs_to_v1(const Dictionary& input, const NormSet& norms, Dictionary& output) {
  for (const Scale scale : kScales) {
    output.Item(kScaleKeys[scale], from_norm_based(input, scale, norms.scales[scale]));
  }
}

void v1_to_nbs(const Dictionary& input, const NormSet& norms, Dictionary& output) {
  for (const Scale scale : kScales) {
    output.Item(kNormBasedKeys[scale], to_norm_based(input, scale, norms.scales[scale]));
  }
}

}  // namespace surveyscore::kestova
