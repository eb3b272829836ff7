/*
 * Replays recorded questionnaires through the scoring engines. Each data line holds an engine
 * name, three settings, the answer digits, the expected count and then one value per result, in
 * the order in which the results iterate. The engine is chosen by name, configured, filled and
 * scored, and the rest of the line is read in step with its results.
 */
#include <fstream>

#include "support/testing.hpp"

namespace surveyscore {
namespace {

// Any name but the four listed gives Pellin.
std::pair<std::unique_ptr<Engine>, const char*> engine_and_items(const std::string& name) {
  if (name == "KestovaV2") return {std::make_unique<KestovaV2>(), kKestovaItems};
  if (name == "Kestova") return {std::make_unique<Kestova>(), kKestovaItems};
  if (name == "Dunmorev2") return {std::make_unique<Dunmorev2>(), kDunmoreItems};
  if (name == "Dunmore") return {std::make_unique<Dunmore>(), kDunmoreItems};
  return {std::make_unique<Pellin>(), kPellinItems};
}

void check_record(const std::string& line) {
  std::istringstream fields(line);
  std::string name, digits, expected;
  Integer norms = 0, period = 0, rule = 0;
  int count = 0;
  ASSERT_TRUE(fields >> name >> norms >> period >> rule >> digits >> count);

  const auto [engine, items] = engine_and_items(name);
  engine->NORMS(norms);
  engine->recall_period(period);
  engine->estim_rule(rule);
  auto* longForm = dynamic_cast<LongFormEngine*>(engine.get());
  if (longForm != nullptr) longForm->alt_component_rule(1);
  engine->clear();
  engine->responses(form(items, digits));
  EXPECT_EQ(engine->score(), count);

  for (const auto& [key, value] : *engine->results()) {
    ASSERT_TRUE(fields >> expected) << key;
    // Only what rests on the search for the latent trait is not exact to the bit.
    const bool searched =
        longForm != nullptr && rule == 1 &&
        (key.starts_with("PF") || key.starts_with("PCS") || key.starts_with("MCS"));
    // The mark has already been read, so it uses up its place and the next value still meets its
    // own key.
    if (expected == "?") continue;
    // "50" is compared as an int and "50.0" as a double, so a double must be written with a point.
    if (expected.find('.') == std::string::npos) {
      EXPECT_EQ(value, Variant(std::stoi(expected))) << key;
    } else if (searched) {
      EXPECT_NEAR(value.number(), std::stod(expected), 1e-9) << key;
    } else {
      EXPECT_EQ(value, Variant(std::stod(expected))) << key;
    }
  }
  EXPECT_FALSE(fields >> expected);
}

TEST(KnownScores, MatchToTheLastBit) {
  std::ifstream file(DATA_DIR "known_scores.txt");
  // Without this check a missing file would give no lines, and the test would pass.
  ASSERT_TRUE(file);
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    SCOPED_TRACE(line.substr(0, 60));
    check_record(line);
  }
}

}  // namespace
}  // namespace surveyscore
