/*
 * Checks the three methods that turn scale scores from one scoring into another. The scores to
 * convert go in as responses and the converted ones come out as results, so neither answers nor
 * score() are involved. The tables sit on the edges of the accepted ranges and of the steps.
 */
#include "support/testing.hpp"

namespace surveyscore {
namespace {

struct Case {
  std::string input;
  Variant value;
  std::string output;
  Variant expected;
};

// Each case gets a new engine, so that no results or norms carry over from the case before.
template <typename SomeEngine>
void check(void (SomeEngine::*convert)(), const std::vector<Case>& cases) {
  for (const auto& [input, value, output, expected] : cases) {
    SomeEngine engine;
    engine.responses(dictionary({{input, value}}));
    (engine.*convert)();
    EXPECT_EQ(engine.results()->Item(output), expected)
        << input << ' ' << testing::PrintToString(value);
  }
}

// RP has 16 steps of 6.25, and a cut lies halfway between two of them: 40.625, between 37.5 and
// 43.75, already belongs to 25. Scales other than RP and RE keep their value as it came, text
// included, and an absent one becomes -1.
TEST(Conversions, V2ToV1) {
  check(&KestovaV2::v2_to_v1, {{"RP", 40.6, "RP", 0},
                               {"RP", 40.625, "RP", 25},
                               {"RP", 59.375, "RP", 50},
                               {"RP", 71.875, "RP", 75},
                               {"RP", "90.625", "RP", 100},
                               {"RP", 100.5, "RP", -1},
                               {"RP", -0.1, "RP", -1},
                               {"RE", 45.8333, "RE", 33.3333},
                               {"RE", 70.8333, "RE", 66.6667},
                               {"RE", 95.8333, "RE", 100},
                               {"PF", " 55.5", "PF", " 55.5"},
                               {"PF", 0, "GH", -1},
                               {"RP", {}, "RP", -1},
                               {"PF", {}, "PF", -1}});
}

// The range from 14 to 58 includes its ends. 14 leads back to 83.29094 - 3.6 x 23.75883 = -2.24,
// which is raised to 0, and 58 to 102.30, which is lowered to 100.
TEST(Conversions, NbsToV1) {
  check(&KestovaV2::nbs_to_v1, {{"PF_NBS", 50, "PF", 83.29094},
                                {"RP_NBS", 50, "RP", 75},
                                {"RE_NBS", "50", "RE", 66.6667},
                                {"PF_NBS", 13.9, "PF", -1},
                                {"PF_NBS", 14, "PF", 0},
                                {"PF_NBS", 58, "PF", 100},
                                {"PF_NBS", 58.1, "PF", -1},
                                {"PF_NBS", {}, "PF", -1}});
}

TEST(Conversions, V1ToNbs) {
  check(&Kestova::v1_to_nbs, {{"PF", 100, "PF_NBS", (100 - 82.96845) / 23.83795 * 10 + 50},
                              {"MH", "0", "MH_NBS", (0 - 75.21913) / 17.60698 * 10 + 50},
                              {"PF", 100.5, "PF_NBS", -1},
                              {"PF", {}, "PF_NBS", -1}});
}

TEST(Conversions, ReplaceResultsAndKeepWhatCameBeforeAnError) {
  Kestova engine;
  engine.clear();
  const auto before = engine.results();
  engine.responses(before);
  // BP comes third, so two scores are written before the error. They go to a new dictionary, which
  // is why the one used as responses keeps its 23 keys.
  for (const Variant& noNumber : {Variant("abc"), Variant::null(), Variant(true)}) {
    before->Item("BP", noNumber);
    EXPECT_ERROR(13, engine.v1_to_nbs());
    EXPECT_EQ(keys_of(*engine.results()), "PF_NBS RP_NBS");
  }
  EXPECT_EQ(before->Count(), 23U);
}

}  // namespace
}  // namespace surveyscore
