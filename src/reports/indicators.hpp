#pragma once

#include <string>

#include "reports/batch.hpp"
#include "reports/report_settings.hpp"
#include "templating/page_template.hpp"

// The indicators of a data-quality page. The one named "x" has its percent in the variable
// `percent_x`, its threshold in `normal_x` and its verdict in `satisfactory_x`.

namespace surveyscore {

struct Indicator {
  std::string name;
  Share share;
  double threshold = 0;
};

/// Those that every survey's page has.
struct AnswerIndicators {
  /// Error 6 for a batch without records, of which no percent can be taken.
  AnswerIndicators(const Batch& batch, const ReportSettings& settings);

  Indicator complete;
  Indicator inRange;
  Indicator withoutEstimation;
  Indicator withEstimation;
};

/// The keys of the items or scales that failed a test.
class FailureList {
 public:
  void add(const Key& key) { mText.append(" ").append(key.text()); }
  std::string text() const { return mText.empty() ? "NONE" : mText; }

 private:
  std::string mText;
};

/// One test, applied to each item or scale in turn.
struct TestResults {
  Share passes;
  FailureList failures;

  void record(const Key& key, bool passed) {
    passes.count(passed);
    if (!passed) failures.add(key);
  }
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
