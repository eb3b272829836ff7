/*
 * Checks the preference indexes at two levels. The first tests call the index functions with a
 * fixed draw, so that each expected value can be written as 1 less the deductions for the levels
 * reached. The last one scores through whole engines, where the draw cannot be set, and checks
 * only how often each side comes up.
 */
#include "common/dunmore_items.hpp"
#include "common/kestova_items.hpp"
#include "scoring/dunmore/dunmore_index.hpp"
#include "scoring/kestova/kestova_index.hpp"
#include "support/testing.hpp"

namespace surveyscore {
namespace {

// The digit strings below follow this order: in "333 22 5 11 66 1" the PF items are 3, RP03 and
// RE02 are 2, SF02 is 5, and so on to VT02 at 1.
constexpr const char* kIndexItems = "PF01 PF02 PF10 RP03 RE02 SF02 BP01 BP02 MH01 MH04 VT02";
constexpr const char* kBestOfVersion1 = "333 22 5 11 66 1";

std::pair<double, double> both_models(const Questionnaire& version, const Dictionary& responses,
                                      double draw = 0) {
  const Answers answers(version, responses);
  return {kestova::quorvan(answers, draw), kestova::quorvan_r2(answers, draw)};
}

TEST(KestovaIndex, SetsLevelsInBothModels) {
  // Doubles are compared exactly, so the order of the subtractions matters. A result of -1 means
  // no index: skipping PF01, PF02, BP01 and MH04 costs the first model its index but not the
  // second.
  const std::tuple<const char*, double, double> cases[] = {
      {"333 55 5 11 55 1", 1, 1},
      {"111 11 1 65 11 5", 1 - 0.134 - 0.073 - 0.107 - 0.179 - 0.136 - 0.043 - 0.032,
       1 - 0.117 - 0.053 - 0.171 - 0.092 - 0.087 - 0.118 - 0.061},
      {"312 55 5 11 55 1", 1 - 0.072 - 0.032, 1 - 0.056 - 0.061},
      {"233 35 5 21 55 1", 1 - 0.056 - 0.073 - 0.052, 1 - 0.035 - 0.053 - 0.042},
      {"333 53 5 11 55 1", 1 - 0.073 - 0.032, 1 - 0.053 - 0.061},
      {"..1 55 5 .3 1. 1", -1, 1 - 0.117 - 0.065 - 0.118 - 0.061},
      {"333 55 5 .1 55 1", -1, -1},
      {"333 55 5 11 2. 1", -1, -1},
      {"1.3 55 5 11 55 1", -1, -1},
  };
  for (const auto& [digits, first, second] : cases) {
    EXPECT_EQ(both_models(kestova::kVersion2, *form(kIndexItems, digits)), std::pair(first, second))
        << digits;
  }
}

TEST(KestovaIndex, FirstModelSetsNoLevelFromAnInexactAnswer) {
  // This replaces the digit for PF01 with a double just below 1. In the second check PF02 at 2
  // gives the first model a level, so it has an index again.
  const Entries inexact = {{"PF01", 0.9999999999999999}};
  EXPECT_EQ(both_models(kestova::kVersion1, *form(kIndexItems, kBestOfVersion1, inexact)),
            std::pair(-1.0, 1 - 0.035));
  EXPECT_EQ(both_models(kestova::kVersion1, *form(kIndexItems, "323 22 5 11 66 1", inexact)),
            std::pair(1 - 0.056, 1 - 0.035));
}

// The draw is split at 0.5, which itself belongs to the upper side. The short form takes two
// draws, and swapping them shows that each has its own effect.
TEST(RandomSplit, FollowsTheDraw) {
  const auto answers = form(kIndexItems, kBestOfVersion1, {{"VT02", 3}, {"MH04", 3}});
  EXPECT_EQ(both_models(kestova::kVersion1, *answers, 0.49),
            std::pair(1 - 0.121 - 0.032, 1 - 0.071 - 0.1 - 0.061));
  EXPECT_EQ(both_models(kestova::kVersion1, *answers, 0.5),
            std::pair(1 - 0.062 - 0.017, 1 - 0.071 - 0.042));
  const Answers shortForm(dunmore::kVersion1, *answers);
  EXPECT_EQ(dunmore::quorvan_r2(shortForm, 0.5, 0.49), 1 - 0.078 - 0.113 - 0.077);
  EXPECT_EQ(dunmore::quorvan_r2(shortForm, 0.49, 0.5), 1 - 0.078 - 0.059);
}

// The answers are set once and scored 10,000 times, so each score must draw afresh. A fair coin
// gives the share a standard deviation of sqrt(0.25 / 10,000) = 0.005.
TEST(RandomSplit, IsAFairCoinInTheEngines) {
  const auto share_above = [](Engine&& engine, const char* key) {
    engine.responses(form(kIndexItems, kBestOfVersion1, {{"MH04", 3}}));
    int above = 0;
    for (int i = 0; i < 10'000; ++i) {
      engine.score();
      above += engine.results()->Item(key).number() > 0.9 ? 1 : 0;
    }
    return above / 10'000.0;
  };
  // Ten standard deviations: chance alone will not fail this.
  EXPECT_NEAR(share_above(Kestova(), "Quorvan"), 0.5, 0.05);
  EXPECT_NEAR(share_above(Kestova(), "Quorvan_R2"), 0.5, 0.05);
  EXPECT_NEAR(share_above(Dunmore(), "Quorvan_R2"), 0.5, 0.05);
}

}  // namespace
}  // namespace surveyscore
