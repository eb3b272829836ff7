/*
 * Turns a level per dimension into one index, starting from 1 and adding decrements, and reduces
 * answers to levels or to five categories.
 */
#include "scoring/preference_index.hpp"

namespace surveyscore {

double preference_index(const IndexModel& model, const Levels& levels) {
  double index = 1;
  bool mostSevere = false;
  for (const IndexModel::Term& term : model.terms) {
    const int level = levels[term.dimension];
    if (level == kNoLevel) return kNoIndex;
    // Level 1 is at index 0, so a missing level has to return before this line.
    index += term.decrements[static_cast<std::size_t>(level - 1)];
    mostSevere |= level >= term.mostSevereFrom;
  }
  return mostSevere ? index + model.mostSevereDecrement : index;
}

int role_level(const Answers& answers, std::size_t physicalItem, std::size_t emotionalItem) {
  if (!answers.is_valid(physicalItem) || !answers.is_valid(emotionalItem)) return kNoLevel;
  // The highest category means no limit: on five categories, answers 5 and 4 give 1 + 0 + 2 = 3.
  const auto limited = [&](std::size_t item) {
    return answers.category(item) < answers.category_count(item);
  };
  return 1 + (limited(physicalItem) ? 1 : 0) + (limited(emotionalItem) ? 2 : 0);
}

int on_five_categories(const Answers& answers, std::size_t item, double draw) {
  const int category = answers.category(item);
  // A missing answer, 0, passes unchanged; of six categories, 4 to 6 become 3 to 5.
  if (answers.category_count(item) == 5 || category < 3) return category;
  if (category == 3) return draw < 0.5 ? 2 : 3;
  return category - 1;
}

}  // namespace surveyscore
