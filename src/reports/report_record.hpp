#pragma once

#include <surveyscore/dictionary.hpp>

#include <array>
#include <cstdint>
#include <optional>

#include "reports/report_form.hpp"

namespace surveyscore {

inline constexpr std::int8_t kOutOfRange = -2;

/// By item index: the category 1..n, kMissing or kOutOfRange.
using RecordAnswers = std::array<std::int8_t, kMostItems>;

constexpr bool is_valid(std::int8_t answer) { return answer > 0; }

/// One respondent, as read from the host's two dictionaries.
struct ReportRecord {
  RecordAnswers answers{};
  PerScale<std::size_t> validAnswers{};
  std::array<std::optional<double>, kMostScoreColumns> scoreValues{};
};

/// None for a score that is absent, Empty or -1. Error 13 for one that is no finite number.
std::optional<double> read_score(const Dictionary& scores, const Key& key);

ReportRecord read_record(const ReportForm& form, const Dictionary& responses,
                         const Dictionary& scores);

}  // namespace surveyscore
