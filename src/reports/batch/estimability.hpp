#pragma once

#include <array>
#include <vector>

#include "reports/batch/report_form.hpp"
#include "reports/batch/share.hpp"

namespace surveyscore {

/// The records whose answers give a score, under three ever milder demands. Each count includes
/// the one before it.
struct Coverage {
  Count completeCount = 0;
  Count halfScaleCount = 0;
  Count estimableCount = 0;
};

/// Counts which scores the answers allow, whatever the engine's rule was.
class Estimability {
 public:
  void tally_scale_estimability(const ReportForm& form, const PerScale<std::size_t>& validAnswers);

  const Coverage& of_whole_records() const { return mWholeRecords; }
  /// The eight scales if wanted, then the two summaries.
  std::vector<Coverage> columns(bool withScales) const;

 private:
  PerScale<Coverage> mScales{};
  std::array<Coverage, 2> mSummaries{};
  Coverage mWholeRecords;
};

}  // namespace surveyscore
