/*
 * Checks how the two Dunmore engines treat single answers: which they accept, which they estimate
 * from the other item of a pair, and what they write back. The answers dictionary belongs to the
 * caller and is changed in place, so the tests look at its keys, whose order shows what was added
 * or replaced, as well as at the scores.
 */
#include "support/testing.hpp"

namespace surveyscore {
namespace {

// An estimate stands in for the missing item and is also added to the caller's answers. MH03 is
// reversed: 5 and 5 give (1 + 5 - 2) / 8 = 50 percent. A value a hair below 1 is taken as 1.
// Without any answer of the scale nothing is added.
TEST(Transform2, ScoresOneScaleAndAddsTheEstimate) {
  const std::tuple<const char*, Entries, Variant, const char*> cases[] = {
      {"BP", {{"BP02", 3}}, 50.0, "BP02"},
      {"MH", {{"MH03", "05"}, {"MH04", 5}}, 50.0, "MH03 MH04"},
      {"PF", {{"PF04", "2"}}, (2.253162 + 2 - 2) / 4 * 100, "PF04 PF02"},
      {"MH", {{"MH03", 0.9999999999999999}}, (5 + 4.906445 - 2) / 8 * 100, "MH03 MH04"},
      {"RP", {{"id", 1}}, -1, "id"},
  };
  Dunmorev2 engine;
  for (const auto& [scale, entries, score, keysAfter] : cases) {
    const auto answers = dictionary(entries);
    EXPECT_EQ(engine.transform2(*answers, scale), score) << keysAfter;
    EXPECT_EQ(keys_of(*answers), keysAfter);
  }
  engine.estim_rule(0);
  const auto half = dictionary({{"PF04", 2}});
  EXPECT_EQ(engine.transform2(*half, "PF"), Variant(-1));
  EXPECT_EQ(half->Count(), 1U);
}

TEST(Transform2, RefusesWhatIsNoScaleOrNoAnswer) {
  const Dunmorev2 engine;
  EXPECT_ERROR(13, engine.transform2(*dictionary(), "pf"));
  EXPECT_ERROR(13, engine.transform2(*dictionary(), 0));
  // Either item of the pair is checked. Text that is no number raises 13; a number that is not 1,
  // 2 or 3 raises 9, and 1.5 is not rounded. An empty value is refused like 0.
  for (const char* item : {"PF02", "PF04"}) {
    EXPECT_ERROR(13, engine.transform2(*dictionary({{item, "two"}}), "PF"));
    for (const Variant& answer :
         {Variant(0), Variant(4), Variant(1.5), Variant(1e300), Variant()}) {
      EXPECT_ERROR(9, engine.transform2(*dictionary({{item, answer}}), "PF"));
    }
  }
}

TEST(PairEstimates, AddOnlyTheMissingItemOfTheirOwnPair) {
  const Dunmorev2 engine;
  const auto answers = form(kDunmoreItems, ".3 5. .... 1. .2");
  engine.pf_mde(*answers);
  EXPECT_EQ(keys_of(*answers), "PF04 RP02 RE02 MH04 PF02");
  engine.rp_mde(*answers);
  engine.re_mde(*answers);
  engine.mh_mde(*answers);
  const Entries estimates = {
      {"PF02", 2.847677}, {"RP03", 4.905948}, {"RE03", 2.002475}, {"MH03", 1.944909}};
  for (const auto& [key, value] : estimates) EXPECT_EQ(answers->Item(key), value);

  // These pairs stay as they are without an error: no answer, a 6 beyond the five categories, a
  // null, and two items present, even if one is text. Only a lone answer that is no number raises
  // 13.
  for (const Entries& entries :
       {Entries{}, {{"RP02", 6}}, {{"RP03", Variant::null()}}, {{"RP02", 5}, {"RP03", "x"}}}) {
    const auto unchanged = dictionary(entries);
    engine.rp_mde(*unchanged);
    EXPECT_EQ(unchanged->Count(), entries.size());
  }
  EXPECT_ERROR(13, engine.rp_mde(*dictionary({{"RP02", "x"}})));
}

TEST(Dunmorev2, ScoresNoUnansweredScaleUnderAnUnknownRule) {
  Dunmorev2 engine;
  engine.estim_rule(3);
  EXPECT_EQ(engine.transform2(*dictionary(), "PF"), Variant(-1));
  const auto answers = dictionary({{"RP02", 5}});
  engine.responses(answers);
  EXPECT_EQ(engine.score(), 1);
  EXPECT_EQ(engine.results()->Item("PF"), Variant(-1));
  EXPECT_EQ(keys_of(*answers), "RP02");
}

// An invalid answer is removed and added again as an empty value, in item order, hence PF04, GH01
// and MH04 at the end. "01" is invalid here, though Dunmorev2 takes "05" for 5. The second call
// must leave the same order.
TEST(Dunmore, BlanksInvalidAnswersButLeavesSkippedOnes) {
  const auto answers = dictionary({{"MH04", 9},
                                   {"PF04", "01"},
                                   {"RP02", -1},
                                   {"id", 7},
                                   {"RE02", "-1"},
                                   {"GH01", {}},
                                   {"PF02", "3"}});
  Dunmore engine;
  engine.responses(answers);
  for (int call = 0; call < 2; ++call) {
    engine.score();
    EXPECT_EQ(keys_of(*answers), "RP02 id RE02 PF02 PF04 GH01 MH04");
  }
  const Entries after = {{"RP02", -1}, {"RE02", "-1"}, {"PF02", "3"}, {"PF04", {}}, {"MH04", {}}};
  for (const auto& [key, value] : after) EXPECT_EQ(answers->Item(key), value) << key;
}

TEST(Dunmore, TakesItsInterceptsFromNormsUnderRule0Only) {
  Dunmore engine;
  engine.responses(form(kDunmoreItems, "33 22 1 1 1 5 22 16"));  // The reference answers.
  // The reference answers add nothing to the sum, so PCS is the bare intercept. Unless both
  // summaries are scored the result is empty and the comparison fails.
  const auto physical = [&] {
    return engine.score() == 2 ? engine.results()->Item("PCS") : Variant();
  };
  EXPECT_EQ(physical(), Variant(56.57706));
  engine.estim_rule(0);
  engine.NORMS(2);
  EXPECT_EQ(physical(), Variant(57.65693));
  engine.NORMS(0);
  EXPECT_EQ(physical(), Variant(56.57706));
}

}  // namespace
}  // namespace surveyscore
