#pragma once

#include <string>

#include "reports/batch/share.hpp"
#include "templating/page_template.hpp"

// The indicators of a data-quality page. The one named "x" has its percent in the variable
// `percent_x`, its threshold in `normal_x` and its verdict in `satisfactory_x`.

namespace surveyscore {

struct Indicator {
  std::string name;
  Share share;
  double threshold = 0;
};

/// Writes indicators into a page, and clears the report's verdict at each that fails.
class IndicatorPanel {
 public:
  IndicatorPanel(PageTemplate& page, bool& satisfactory)
      : mPage(page), mSatisfactory(satisfactory) {}

  void show_percents(std::initializer_list<Indicator> indicators);
  void show_thresholds(std::initializer_list<Indicator> indicators);
  void judge(std::initializer_list<Indicator> indicators);
  /// Shows the percent of each, and judges it, before the next.
  void conclude(std::initializer_list<Indicator> indicators);
  void show_message();

 private:
  PageTemplate& mPage;
  bool& mSatisfactory;
};

}  // namespace surveyscore
