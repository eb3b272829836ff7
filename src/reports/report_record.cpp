/*
 * Converts a respondent's two dictionaries into one record, indexed like the form's items and
 * score keys. The two sides treat bad input differently: an answer outside its categories becomes
 * a marker that can be counted, while a score that is no finite number raises an error.
 */
#include "reports/report_record.hpp"

#include <cmath>

#include "common/is_valid_code.hpp"
#include "platform/number_text.hpp"

namespace surveyscore {
namespace {

std::int8_t read_answer(const Dictionary& responses, const Item& item) {
  const Variant* answer = responses.Find(item.key);
  if (answer == nullptr) return kMissing;
  // Zero means that no category fits. For an item with five categories, 3 is kept, -1 becomes
  // kMissing and 9 becomes kOutOfRange.
  if (const int category = category_of(item.recode.size(), *answer))
    return static_cast<std::int8_t>(category);
  return read_number(*answer) == kMissing ? kMissing : kOutOfRange;
}

}  // namespace

std::optional<double> read_score(const Dictionary& scores, const Key& key) {
  const Variant* value = scores.Find(key);
  if (value == nullptr || value->is_empty()) return std::nullopt;
  const double score = require_number(*value, key.text());
  // Infinity and NaN are values of a double too, so they need a check of their own.
  if (!std::isfinite(score)) refuse_as_number(*value, key.text());
  return score == kMissing ? std::nullopt : std::optional(score);
}

ReportRecord read_record(const ReportForm& form, const Dictionary& responses,
                         const Dictionary& scores) {
  ReportRecord record;
  for (std::size_t index = 0; index < form.items.size(); ++index) {
    const Item& item = form.items[index];
    record.answers[index] = read_answer(responses, item);
    // Counts the usable answers of each scale; an item that belongs to no scale is left out.
    if (item.scale && is_valid(record.answers[index])) ++record.validAnswers[*item.scale];
  }
  for (std::size_t column = 0; column < form.mScoreKeys.size(); ++column) {
    record.scoreValues[column] = read_score(scores, form.mScoreKeys[column]);
  }
  return record;
}

}  // namespace surveyscore
