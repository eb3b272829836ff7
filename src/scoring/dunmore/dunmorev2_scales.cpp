/*
 * Computes one scale's score by two routes that share `transform`: from `Answers`, or straight
 * from a host's dictionary. Each route first checks that enough is answered, then hands
 * `transform` a function that values each item, either by its recoded answer or by an estimate
 * drawn from the other item of its pair. The dictionary route also writes that estimate into the
 * dictionary it was given, and raises errors for answers that the other route treats as missing.
 */
#include "scoring/dunmore/dunmorev2_scales.hpp"

#include <surveyscore/error.hpp>

#include <algorithm>
#include <string>

#include "common/raw_score.hpp"
#include "platform/number_text.hpp"
#include "scoring/dunmore/dunmorev2_tables.hpp"

namespace surveyscore::dunmore {
namespace {

/// `value` gives what an item adds to the sum.
template <typename Value>
double transform(Scale scale, Value value) {
  RawScore raw;
  // Estimated items widen the range too, so `value` must supply a number for each item of the
  // scale.
  for (const std::size_t item : kVersion2.items_of(scale)) {
    raw.widen_by(kVersion2[item].recode);
    raw.sum += value(item);
  }
  return raw.transformed();
}

/// Only for an item of a pair.
const PairEstimate& estimate_for(std::size_t missing) {
  return *std::ranges::find(kPairEstimates, missing, &PairEstimate::missing);
}

double expected_value(const PairEstimate& estimate, int otherCategory) {
  // Answers count from 1 and the table from 0: answer 1 reads byAnswer[0]. Category 0 would wrap
  // to a huge index, so callers rule it out first.
  return estimate.byAnswer[static_cast<std::size_t>(otherCategory - 1)];
}

/// A direct call takes any text by its number, "02" included. 0 for what is none of 1..n.
int direct_category(const Item& item, const Variant& answer) {
  if (!answer.is_text()) return category_of(item.recode.size(), answer);
  return category_of(item.recode.size(), require_number(answer, item.key.text()));
}

double direct_recoded(const Item& item, const Variant& answer) {
  if (const int category = direct_category(item, answer)) return item.recode.of(category);
  if (!answer.is_empty() && !read_number(answer)) refuse_as_number(answer, item.key.text());
  throw Error(Error::kSubscriptOutOfRange, "Subscript out of range: " + describe(answer) +
                                               " is no answer to " + std::string(item.key.text()) +
                                               ".");
}

}  // namespace

std::optional<double> scale_score(const Answers& answers, Scale scale, EstimationRule rule) {
  const std::size_t answered = answers.count_valid(scale);
  // A rule may set no minimum, so zero answers is tested apart. With that ruled out, a missing
  // item of a pair has an answered partner to estimate from.
  if (answered == 0 || !has_enough_answers(rule, answered, kVersion2.items_of(scale).count)) {
    return std::nullopt;
  }
  return transform(scale, [&](std::size_t item) {
    if (answers.is_valid(item)) return answers.recoded(item);
    const PairEstimate& estimate = estimate_for(item);
    return expected_value(estimate, answers.category(estimate.other));
  });
}

std::optional<double> scale_score(Dictionary& answers, Scale scale, EstimationRule rule) {
  const ItemRange items = kVersion2.items_of(scale);
  bool anyAnswer = false;
  for (const std::size_t item : items) anyAnswer |= answers.Exists(kVersion2[item].key);
  // Count takes in every entry, so the dictionary must hold this scale's answers alone.
  if (!anyAnswer || !has_enough_answers(rule, answers.Count(), items.count)) return std::nullopt;

  return transform(scale, [&](std::size_t index) {
    const Item& item = kVersion2[index];
    if (const Variant* answer = answers.Find(item.key)) return direct_recoded(item, *answer);
    // The estimate is already in recoded units, so it is read back as a plain number and not
    // recoded.
    add_pair_estimate(answers, scale);
    // Without an estimate the other answer is out of range, and raises its error next.
    return read_number(answers.Item(item.key)).value_or(0);
  });
}

void add_pair_estimate(Dictionary& answers, Scale scale) {
  for (const std::size_t item : kVersion2.items_of(scale)) {
    if (answers.Exists(kVersion2[item].key)) continue;
    const PairEstimate& estimate = estimate_for(item);
    const Item& other = kVersion2[estimate.other];
    if (const int category = direct_category(other, answers.Item(other.key))) {
      answers.Item(kVersion2[item].key, expected_value(estimate, category));
    }
  }
}

}  // namespace surveyscore::dunmore
