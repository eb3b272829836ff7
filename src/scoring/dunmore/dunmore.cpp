/*
 * Scores the first version of the 12-item survey. Each call blanks the invalid answers in the
 * host's dictionary, reads the rest into `Answers`, and lets the estimation rule and the
 * unanswered items choose a model. If there is one, the answers become 0 or 1 indicators, or
 * expected values for a missing item of a pair, and their weighted sums give the two summaries.
 * The preference index is written in either case.
 */
#include <surveyscore/engines.hpp>

#include <optional>

#include "common/is_valid_code.hpp"
#include "platform/coin_toss.hpp"
#include "platform/number_text.hpp"
#include "scoring/dunmore/dunmore_index.hpp"
#include "scoring/dunmore/dunmore_tables.hpp"

namespace surveyscore {
namespace {

using namespace dunmore;

constexpr auto kDunmoreKeys = join_arrays(kSummaryKeys, std::array{kQuorvanR2Key});

using Indicators = std::array<double, kIndicatorCount>;

/// An absent answer and a -1 stay as they are: a report that is given this dictionary next must
/// see them as skipped, and would count a blank as out of range.
void blank_invalid_answers(Dictionary& responses) {
  for (const Item& item : kVersion1Items) {
    const Variant* answer = responses.Find(item.key);
    // An answer of 9 to an item with 5 categories goes on to be blanked, while -1 is left alone.
    if (answer == nullptr || is_valid_code(item.recode, *answer) ||
        read_number(*answer) == kMissing)
      continue;
    responses.Remove(item.key);
    responses.Add(item.key, Variant());
  }
}

// Only for a valid answer: category 1 is row 0, but the 0 of an invalid one would wrap round to a
// huge row.
std::size_t answer_row(const Answers& answers, std::size_t item) {
  return static_cast<std::size_t>(answers.category(item) - 1);
}

/// A missing item of a pair takes the expected values of its indicators from the other's answer.
void indicator_mde(const IndicatorEstimate& estimate, const Answers& answers,
                   Indicators& indicators) {
  // The estimate needs exactly one of the pair. With both missing, their indicators stay at 0 and
  // the choice of model has to make up for the gap.
  if (answers.is_valid(estimate.missing) || !answers.is_valid(estimate.other)) return;
  const auto& expected = estimate.byAnswer[answer_row(answers, estimate.other)];
  for (std::size_t column = 0; column < expected.size(); ++column) {
    if (const auto indicator = estimate.indicators[column])
      indicators[*indicator] = expected[column];
  }
}

Indicators code_indicators(const Answers& answers) {
  Indicators indicators{};
  for (std::size_t item = 0; item < kVersion1.size(); ++item) {
    if (!answers.is_valid(item)) continue;
    // Some answers have no indicator; they leave the array as it is and so add nothing to the
    // intercepts.
    if (const auto indicator = mIndicatorKeys[item][answer_row(answers, item)])
      indicators[*indicator] = 1;
  }
  for (const auto& estimate : kIndicatorEstimates) indicator_mde(estimate, answers, indicators);
  return indicators;
}

std::optional<Model> complete_model(const Answers& answers, const Summaries& intercepts) {
  for (std::size_t item = 0; item < kVersion1.size(); ++item) {
    if (!answers.is_valid(item)) return std::nullopt;
  }
  // The weights are those of kModelB, but the intercepts follow the chosen norms. The estimating
  // models bring their own intercepts instead.
  return Model{intercepts, kModelB.weightColumn};
}

/// One scale may be unanswered, provided that it is a single item.
std::optional<Model> estimating_model(const Answers& answers) {
  std::optional<Scale> unanswered;
  for (const Scale scale : kScales) {
    // One valid answer is enough for a scale to count as answered.
    if (answers.count_valid(scale) > 0) continue;
    if (unanswered) return std::nullopt;
    unanswered = scale;
  }
  if (!unanswered) return kModelB;
  // If only GH is unanswered, kModelD applies; if GH and VT both are, the loop has already
  // returned none. A scale not listed here has no model to replace it.
  switch (*unanswered) {
    case BP: return kModelC;
    case GH: return kModelD;
    case VT: return kModelE;
    case SF: return kModelF;
    default: return std::nullopt;
  }
}

std::optional<Model> choose_model(const Answers& answers, EstimationRule rule,
                                  const Summaries& intercepts) {
  if (rule == EstimationRule::AllItems) return complete_model(answers, intercepts);
  if (rule == EstimationRule::AnyItem) return estimating_model(answers);
  return std::nullopt;
}

Summaries summaries_under(const Model& model, const Indicators& indicators) {
  Summaries sums = model.intercepts;
  for (std::size_t i = 0; i < kIndicatorCount; ++i) {
    sums.physical += kPcsWeights[i][model.weightColumn] * indicators[i];
    sums.mental += kMcsWeights[i][model.weightColumn] * indicators[i];
  }
  return sums;
}

}  // namespace

Dunmore::Dunmore() : Engine(kDunmoreKeys, /*estimRule=*/1) {
  NORMS(1);
  clear();
}

void Dunmore::select_norms() {
  // Any other value of NORMS leaves the intercepts selected before in force.
  if (NORMS() == 0) mIntercepts = &kInterceptsForNorms0;
  if (NORMS() == 1) mIntercepts = &kInterceptsForNorms1;
}

int Dunmore::score() {
  // Blanking comes before `Answers` is built and changes the host's own dictionary, not a copy.
  blank_invalid_answers(*mResponses);
  const Answers answers(kVersion1, *mResponses);

  int written = 0;
  if (const auto model = choose_model(answers, EstimationRule{estim_rule()}, *mIntercepts)) {
    written =
        write_summaries(summaries_under(*model, code_indicators(answers)), kSummaryKeys, *mResults);
  }
  CoinToss coin = CoinToss::from_clock(mSeedings);
  // Each draw has its own statement because C++ does not fix the order in which arguments are
  // evaluated, and swapped draws could change the index.
  const double vitalityDraw = coin.draw();
  const double mentalDraw = coin.draw();
  // The index needs no model, so it is written even without summaries, and it is not part of the
  // returned count.
  mResults->Item(kQuorvanR2Key, quorvan_r2(answers, vitalityDraw, mentalDraw));
  return written;
}

}  // namespace surveyscore
