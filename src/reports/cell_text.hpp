#pragma once

#include <optional>
#include <string>

#include "platform/number_pattern.hpp"
#include "reports/share.hpp"

// How each kind of figure is written in a page.

namespace surveyscore {

/// Stands for a statistic that cannot be computed, where a page shows or compares it as a number.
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

}  // namespace surveyscore
