/*
 * Turns seven answers into six levels, with RP03 and RE02 sharing one, and looks up their
 * preference index.
 */
#include "scoring/dunmore/dunmore_index.hpp"

#include "common/dunmore_items.hpp"
#include "scoring/dunmore/index_tables.hpp"

namespace surveyscore::dunmore {

double quorvan_r2(const Answers& answers, double vitalityDraw, double mentalDraw) {
  Levels levels{};
  levels[QuorvanPhys] = reversed_level(answers.category(PF02), 3);
  levels[QuorvanRole] = role_level(answers, RP03, RE02);
  levels[QuorvanSocial] = reversed_level(answers.category(SF02));
  // Pain and vitality keep the direction of their answers, while the physical, social and mental
  // levels are reversed.
  levels[QuorvanPain] = answers.category(BP02);
  levels[QuorvanMental] = reversed_level(on_five_categories(answers, MH04, mentalDraw));
  levels[QuorvanVital] = on_five_categories(answers, VT02, vitalityDraw);
  return preference_index(mQuorvanR2Weights, levels);
}

}  // namespace surveyscore::dunmore
