#pragma once

#include <surveyscore/dictionary.hpp>

#include "reports/batch/batch.hpp"
#include "reports/pages/indicators.hpp"
#include "reports/report_settings.hpp"
#include "templating/page_template.hpp"

namespace surveyscore {

/// The inside of a report: its settings, its batch and the writing of its three pages. The long
/// and the short forms each add their own sums and their own data-quality page.
class ReportFrame {
 public:
  explicit ReportFrame(const ReportForm& form) : mBatch(form) {}
  virtual ~ReportFrame() = default;

  virtual void add_record(const Dictionary& responses, const Dictionary& scores) = 0;
  void generate_reports();
  bool satisfactory_data_quality() const { return mSatisfactory; }

  ReportSettings settings;

 protected:
  Batch mBatch;

 private:
  /// A host with its own template can tell the order of the variables from its first error.
  virtual void fill_quality_page(PageTemplate& page, IndicatorPanel& panel) const = 0;

  bool mSatisfactory = true;
};

}  // namespace surveyscore
