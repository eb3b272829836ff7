/*
 * Checks what the engines have in common: their starting values, what clear() does, and how NORMS
 * and recall_period choose the norms. Answers and results are dictionaries shared with the caller,
 * so the tests hold on to them and watch them change. score() returns the number of scores made,
 * 10 for a fully answered KestovaV2 record: eight scales and two summaries.
 */
#include "support/testing.hpp"

namespace surveyscore {
namespace {

const std::string kNormBased = "PF_NBS RP_NBS BP_NBS GH_NBS VT_NBS SF_NBS RE_NBS MH_NBS";
const std::string kProfile = "PF RP BP GH VT SF RE MH " + kNormBased + " PCS MCS";

void check_life_cycle(Engine&& engine, int norms, int rule, bool startsCleared,
                      const std::string& keys) {
  SCOPED_TRACE(typeid(engine).name());
  EXPECT_EQ(engine.NORMS(), norms);
  EXPECT_EQ(engine.estim_rule(), rule);
  const auto results = engine.results();
  EXPECT_EQ(keys_of(*results), startsCleared ? keys : "");
  EXPECT_EQ(engine.score(), 0);

  const auto answers = dictionary({{"PF02", 1}});
  engine.responses(answers);
  // The refused null leaves the earlier answers in place, as clear() still empties them. The
  // results stay the same object, lose the foreign key and get -1 under each of their own.
  EXPECT_ERROR(13, engine.responses(nullptr));
  results->Add("the host's own", 1);
  engine.clear();
  EXPECT_EQ(answers->Count(), 0U);
  EXPECT_EQ(engine.results(), results);
  EXPECT_EQ(keys_of(*results), keys);
  for (const auto& entry : *results) EXPECT_EQ(entry.value, Variant(-1)) << entry.key;
}

TEST(Engine, StartsAndClears) {
  const std::string longForm = kProfile + " RCI Quorvan Quorvan_R2 PCS_OBL MCS_OBL";
  check_life_cycle(KestovaV2(), 0, 0, false, longForm);
  check_life_cycle(Kestova(), 0, 0, false, longForm);
  check_life_cycle(Dunmorev2(), 0, 1, true, kProfile);
  check_life_cycle(Dunmore(), 1, 1, true, "PCS MCS Quorvan_R2");
  check_life_cycle(Pellin(), 0, 1, false, kNormBased + " PCS8 MCS8");
}

// A scale without an answer writes nothing, so RP_NBS is still that of the first record. A caller
// who wants no leftovers has to call clear() between records, as Rig::add does.
TEST(Engine, KeepsScoresThatALaterRecordDoesNotWrite) {
  Pellin engine;
  engine.responses(form(kPellinItems, "111111.1"));
  engine.score();
  engine.responses(form(kPellinItems, "2"));
  EXPECT_EQ(engine.score(), 1);
  EXPECT_EQ(keys_of(*engine.results()),
            "PF_NBS RP_NBS BP_NBS GH_NBS VT_NBS SF_NBS MH_NBS PCS8 MCS8");
  EXPECT_EQ(engine.results()->Item("PF_NBS"), Variant(48.33));
  EXPECT_EQ(engine.results()->Item("RP_NBS"), Variant(53.98));
}

// Answers and scores share one dictionary here. clear() has to empty the responses before it fills
// the results, or the 23 keys would be gone again.
TEST(Engine, ScoresItsOwnResultsAsResponses) {
  KestovaV2 engine;
  *engine.results() = *form(kKestovaItems, std::string(36, '2'));
  engine.responses(engine.results());
  EXPECT_EQ(engine.score(), 10);
  EXPECT_EQ(engine.results()->Item("PF"), Variant(50.0));
  engine.clear();
  EXPECT_EQ(engine.results()->Count(), 23U);
}

/// Tells which norm set is in force by the norm-based score of the worst Physical Functioning.
void expect_pf_norm(Engine& engine, double mean, double deviation) {
  engine.responses(form(kKestovaItems, "1111111111"));
  engine.score();
  EXPECT_EQ(engine.results()->Item("PF_NBS"), Variant((0 - mean) / deviation * 10 + 50));
}

TEST(NormSets, StayUntilAStoredPairSelectsAnother) {
  KestovaV2 engine;
  engine.recall_period(1);
  expect_pf_norm(engine, 83.29094, 23.75883);
  engine.NORMS(2);
  engine.NORMS(3);
  engine.recall_period(0);
  expect_pf_norm(engine, 80.307897, 25.9273003);
  EXPECT_EQ(engine.NORMS(), 3);
}

// NORMS is not touched: the set a new engine starts with differs from the one that
// recall_period(0) selects.
TEST(NormSets, OfANewKestovaSwitchOnTheFirstRecallPeriod) {
  Kestova engine;
  expect_pf_norm(engine, 82.96845, 23.83795);
  engine.recall_period(0);
  expect_pf_norm(engine, 84.52404, 22.8949);
}

TEST(NormSets, LendTheirRegressionRowsWhenNormsNamesNone) {
  // RP is missing and every other scale scores 0, which leaves the row's intercept.
  Dunmorev2 engine;
  engine.responses(form(kDunmoreItems, "11 .. 5 5 5 1 11 51"));
  const auto intercept = [&] {
    return engine.score() == 9 ? engine.results()->Item("PCS") : Variant();
  };
  EXPECT_EQ(intercept(), Variant(21.24071));
  engine.NORMS(2);
  // 7 names no regression row, so the row that came with NORMS 2 remains in use.
  engine.NORMS(7);
  EXPECT_EQ(intercept(), Variant(27.80791743));
  engine.recall_period(5);
  engine.NORMS(1);
  EXPECT_EQ(intercept(), Variant(21.24071));
}

}  // namespace
}  // namespace surveyscore
