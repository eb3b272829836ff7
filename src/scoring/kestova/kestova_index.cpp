#include "scoring/kestova/kestova_index.hpp"

#include <algorithm>

#include "common/kestova_items.hpp"
#include "scoring/kestova/index_tables.hpp"

namespace surveyscore::kestova {
namespace {

constexpr ItemIndex kIndexItems[] = {PF01, PF02, PF10, RP03, RE02, SF02,
                                     BP01, BP02, MH01, MH04, VT02};

int pain_level(int bp01, int bp02) {
  if (bp02 == 0) return kNoLevel;
  if (bp02 > 1) return bp02 + 1;
  return std::min(bp01, 2);
}

// The first model compares its answers as numbers, so a valid answer that is not exactly whole
// sets no level there.
namespace first_model {

bool is_exact(const Answers& answers, ItemIndex item) {
  return answers.matches(item, answers.category(item));
}

int exact_category(const Answers& answers, ItemIndex item) {
  return is_exact(answers, item) ? answers.category(item) : 0;
}

int physical_level(const Answers& answers) {
  if (answers.matches(PF10, 1)) return 6;
  if (answers.matches(PF02, 1)) return 4;  // Ahead of level 5, unlike the second model.
  if (answers.matches(PF10, 2)) return 5;
  if (answers.matches(PF02, 2)) return 3;
  if (!is_exact(answers, PF01)) return kNoLevel;
  return answers.matches(PF01, 3) ? 1 : 2;
}

int role(const Answers& answers) {
  if (is_exact(answers, RP03) && is_exact(answers, RE02)) return role_level(answers, RP03, RE02);
  // In the first version a limit in one item sets a level by itself.
  if (answers.category_count(RP03) != 2) return kNoLevel;
  if (answers.matches(RE02, 1)) return 3;
  return answers.matches(RP03, 1) ? 2 : kNoLevel;
}

Levels levels(const Answers& answers, double draw) {
  const auto onFive = [&](ItemIndex item) {
    return is_exact(answers, item) ? on_five_categories(answers, item, draw) : 0;
  };
  Levels levels{};
  levels[QuorvanPhys] = physical_level(answers);
  levels[QuorvanRole] = role(answers);
  levels[QuorvanSocial] = reversed_level(exact_category(answers, SF02));
  levels[QuorvanPain] = pain_level(exact_category(answers, BP01), exact_category(answers, BP02));
  levels[QuorvanMental] =
      reversed_level(onFive(answers.number(MH01) < answers.number(MH04) ? MH01 : MH04));
  levels[QuorvanVital] = onFive(VT02);
  return levels;
}

}  // namespace first_model

namespace second_model {

/// The easiest activity that is limited decides, and the harder ones are then not needed.
int physical_level(const Answers& answers) {
  if (!answers.is_valid(PF10)) return kNoLevel;
  if (answers.category(PF10) < 3) return answers.category(PF10) == 1 ? 6 : 5;
  if (!answers.is_valid(PF02)) return kNoLevel;
  if (answers.category(PF02) < 3) return answers.category(PF02) == 1 ? 4 : 3;
  if (!answers.is_valid(PF01)) return kNoLevel;
  return answers.category(PF01) < 3 ? 2 : 1;
}

/// The lower answer decides; an answer 1 does so even when the other is missing.
int mental_level(int mh01, int mh04) {
  return reversed_level(mh01 == 1 || mh04 == 1 ? 1 : std::min(mh01, mh04));
}

Levels levels(const Answers& answers, double draw) {
  const auto onFive = [&](ItemIndex item) { return on_five_categories(answers, item, draw); };
  Levels levels{};
  levels[QuorvanPhys] = physical_level(answers);
  levels[QuorvanRole] = role_level(answers, RP03, RE02);
  levels[QuorvanSocial] = reversed_level(answers.category(SF02));
  levels[QuorvanPain] = pain_level(answers.category(BP01), answers.category(BP02));
  levels[QuorvanMental] = mental_level(onFive(MH01), onFive(MH04));
  levels[QuorvanVital] = onFive(VT02);
  return levels;
}

}  // namespace second_model
}  // namespace

double quorvan(const Answers& answers, double draw) {
  if (!std::ranges::all_of(kIndexItems, [&](ItemIndex item) { return answers.is_valid(item); })) {
    return kNoIndex;
  }
  return preference_index(mQuorvanWeights, first_model::levels(answers, draw));
}

double quorvan_r2(const Answers& answers, double draw) {
  return preference_index(mQuorvanR2Weights, second_model::levels(answers, draw));
}

}  // namespace surveyscore::kestova
