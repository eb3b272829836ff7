#pragma once

#include <surveyscore/dictionary.hpp>

#include <array>
#include <cstdint>

#include "reports/batch/report_form.hpp"

namespace surveyscore {

inline constexpr std::int8_t kOutOfRange = -2;

/// By item index: the category 1..n, kMissing or kOutOfRange.
using RecordAnswers = std::array<std::int8_t, kMostItems>;

constexpr bool is_valid(std::int8_t answer) { return answer > 0; }

inline std::size_t count_answered_scale_items(const Questionnaire& items,
                                              const RecordAnswers& answers, Scale scale) {
  std::size_t count = 0;
  for (const std::size_t item : items.items_of(scale)) count += is_valid(answers[item]) ? 1 : 0;
  return count;
}

/// One respondent, as read from the host's two dictionaries.
struct ReportRecord {
  RecordAnswers answers{};
  PerScale<std::size_t> validAnswers{};
  std::array<double, kMostScoreColumns> scoreValues{};

  bool has_score(std::size_t column) const { return scoreValues[column] != kMissing; }
};

/// kMissing for a score that is absent or Empty. Error 13 for one that is no finite number.
double read_score(const Dictionary& scores, const Key& key);

ReportRecord read_record(const ReportForm& form, const Dictionary& responses,
                         const Dictionary& scores);

}  // namespace surveyscore
