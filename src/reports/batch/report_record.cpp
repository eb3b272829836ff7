/*
 * Turns the host's two dictionaries into one ReportRecord. Answers become categories or markers,
 * so that a bad answer is kept and counted, while a bad score raises error 13 and yields no
 * record. The answers must be filled in before the valid ones are counted per scale.
 */
#include "reports/batch/report_record.hpp"

#include <cmath>

#include "common/is_valid_code.hpp"
#include "platform/number_text.hpp"

namespace surveyscore {
namespace {

std::int8_t read_answer(const Dictionary& responses, const Item& item) {
  const Variant* answer = responses.Find(item.key);
  if (answer == nullptr) return kMissing;
  if (const int category = category_of(item.recode.size(), *answer))
    return static_cast<std::int8_t>(category);
  // Text that reads as no number gives an empty optional, which equals nothing, so it ends as
  // kOutOfRange.
  return read_number(*answer) == kMissing ? kMissing : kOutOfRange;
}

}  // namespace

double read_score(const Dictionary& scores, const Key& key) {
  const Variant* value = scores.Find(key);
  if (value == nullptr || value->is_empty()) return kMissing;
  const double score = require_number(*value, key.text());
  // Text such as "1e999" does read as a number, but an infinite one, which would spoil every sum
  // it entered.
  if (!std::isfinite(score)) refuse_as_number(*value, key.text());
  return score;
}

ReportRecord read_record(const ReportForm& form, const Dictionary& responses,
                         const Dictionary& scores) {
  ReportRecord record;
  for (std::size_t item = 0; item < form.items.size(); ++item)
    record.answers[item] = read_answer(responses, form.items[item]);
  for (const Scale scale : kScales)
    record.validAnswers[scale] = count_answered_scale_items(form.items, record.answers, scale);
  for (std::size_t column = 0; column < form.mScoreKeys.size(); ++column) {
    record.scoreValues[column] = read_score(scores, form.mScoreKeys[column]);
  }
  return record;
}

}  // namespace surveyscore
