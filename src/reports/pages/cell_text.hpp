#pragma once

#include <surveyscore/dictionary.hpp>

#include <optional>
#include <span>
#include <string>

#include "platform/number_pattern.hpp"
#include "reports/batch/share.hpp"

// How each kind of figure is written in a page.

namespace surveyscore {

/// Stands for a statistic that cannot be computed, where a page shows it as a number.
inline constexpr double kNotComputable = -999;
inline constexpr const char* kNotAvailable = "NA";

inline std::string percent_text(const Share& share) {
  return format_number(share.percent(), "##0.0");
}
inline std::string threshold_text(double percent) { return format_number(percent, "##0"); }
inline std::string grouped_text(Count count) {
  return format_number(static_cast<double>(count), "#,###,##0");
}

inline std::string statistic_text(std::optional<double> value) {
  return value ? format_number(*value, "##0.00") : kNotAvailable;
}

inline std::string correlation_text(std::optional<double> r) {
  return r ? format_number(*r, "0.00") : kNotAvailable;
}

inline std::string reliability_text(std::optional<double> value) {
  return format_number(value.value_or(kNotComputable), "0.000");
}

/// The keys of the items or scales that failed, each after a blank.
inline std::string list_text(std::span<const Key> keys) {
  std::string text;
  for (const Key& key : keys) text.append(" ").append(key.text());
  return keys.empty() ? "NONE" : text;
}

}  // namespace surveyscore
