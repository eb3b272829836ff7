#include "scoring/kestova/consistency_index.hpp"

#include "common/kestova_items.hpp"
#include "common/score_keys.hpp"

namespace surveyscore::kestova {
namespace {

// Being limited a lot in an easy activity contradicts being less limited in a hard one.
constexpr ItemIndex kEasyActivities[] = {PF09, PF10};
constexpr ItemIndex kHardActivities[] = {PF01, PF02, PF04, PF07};

/// Two items that contradict each other when both answers are extremes.
struct ExtremePair {
  enum Ends { Same, Opposite };

  ItemIndex first;
  ItemIndex second;
  Ends ends;
};

constexpr ExtremePair kExtremePairs[] = {
    {MH03, MH01, ExtremePair::Same},     {MH05, MH04, ExtremePair::Same},
    {VT02, VT03, ExtremePair::Same},     {VT01, VT04, ExtremePair::Same},
    {GH01, GH05, ExtremePair::Opposite}, {BP01, BP02, ExtremePair::Opposite},
    {SF01, SF02, ExtremePair::Same},
};

bool contradicts(const Answers& answers, const ExtremePair& pair) {
  const bool firstLow = answers.matches(pair.first, 1);
  const bool firstHigh = answers.matches(pair.first, answers.category_count(pair.first));
  const bool secondLow = answers.matches(pair.second, 1);
  const bool secondHigh = answers.matches(pair.second, answers.category_count(pair.second));
  return pair.ends == ExtremePair::Same ? (firstLow && secondLow) || (firstHigh && secondHigh)
                                        : (firstLow && secondHigh) || (firstHigh && secondLow);
}

}  // namespace

int consistency_index(const Answers& answers) {
  bool assessable = false;
  int count = 0;
  // Once any pair is assessable, every pair counts, whether its own answers are valid or not.
  const auto tally = [&](ItemIndex first, ItemIndex second, bool contradiction) {
    assessable = assessable || (answers.is_valid(first) && answers.is_valid(second));
    count += contradiction ? 1 : 0;
  };
  for (const ItemIndex easy : kEasyActivities) {
    for (const ItemIndex hard : kHardActivities) {
      tally(easy, hard,
            answers.matches(easy, 1) && (answers.matches(hard, 2) || answers.matches(hard, 3)));
    }
  }
  for (const ExtremePair& pair : kExtremePairs)
    tally(pair.first, pair.second, contradicts(answers, pair));
  return assessable ? count : kMissing;
}

}  // namespace surveyscore::kestova
