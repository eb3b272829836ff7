#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace surveyscore {

/// A pattern such as "##0.00" or "#,###,##0": at least one whole digit, grouped by thousands when
/// there is a comma, and as many decimals as follow the point.
struct NumberPattern {
  constexpr NumberPattern(const char* pattern) {
    const std::string_view text = pattern;
    const std::size_t point = text.find('.');
    decimals = point == std::string_view::npos ? 0 : text.size() - point - 1;
    grouped = text.find(',') != std::string_view::npos;
  }

  std::size_t decimals = 0;
  bool grouped = false;
};

/// Takes the value at 15 significant digits and rounds halves away from zero: 1.005 gives "1.01",
/// where printf would see the binary value just below the half. What rounds to zero has no sign.
/// The separators are the regional ones. NaN and the infinities raise error 6.
std::string format_number(double value, NumberPattern pattern);

}  // namespace surveyscore
