#pragma once

#include <cstdint>

namespace surveyscore {

using Count = std::int64_t;

/// So many out of so many. A page's percent and its verdict both come from one of these.
struct Share {
  Count part = 0;
  Count whole = 0;

  void count(bool isPart) { *this += {isPart ? 1 : 0, 1}; }
  void operator+=(const Share& other) {
    part += other.part;
    whole += other.whole;
  }

  /// 0 when there is nothing to count.
  double percent() const {
    return whole == 0 ? 0 : static_cast<double>(part) / static_cast<double>(whole) * 100;
  }

  bool is_below(double threshold) const {
    // percent() rounds twice, and has 57 of 100 just short of 57. Multiplying first rounds once.
    const double nearest =
        whole == 0 ? 0 : static_cast<double>(part * 100) / static_cast<double>(whole);
    return percent() < threshold && nearest < threshold;
  }
};

}  // namespace surveyscore
