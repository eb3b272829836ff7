/*
 * Connects the public report classes to the ReportFrame that does the work. Each call is passed on
 * to the frame or reads or stores one of its settings, and no value is checked here. A host sets
 * folders, texts and thresholds and adds its records before it calls generate_reports, which
 * writes the pages from them. The data-quality verdict means something only after that call.
 */
#include <surveyscore/reports.hpp>

#include <utility>

#include "reports/report_frame.hpp"

namespace surveyscore {

// Takes ownership of the frame, which must not be null because the other methods go through it.
Report::Report(std::unique_ptr<ReportFrame> frame) : mFrame(std::move(frame)) {}
// Defined where ReportFrame is complete, as unique_ptr needs the full type to delete it; the
// frame's virtual destructor then reaches the derived class.
Report::~Report() = default;

void Report::add_record(const Dictionary& responses, const Dictionary& scores) {
  mFrame->add_record(responses, scores);
}
void Report::generate_reports() { mFrame->generate_reports(); }
bool Report::satisfactory_data_quality() const { return mFrame->satisfactory_data_quality(); }

Integer Report::estim_rule() const { return static_cast<Integer>(mFrame->settings.estim_rule); }
// The number becomes a rule as it stands and is not compared with the named rules here.
void Report::estim_rule(Integer value) { mFrame->settings.estim_rule = EstimationRule{value}; }

void Report::dqiCompleteResponses(double percent) {
  mFrame->settings.dqiCompleteResponses = percent;
}
void Report::dqiInRangeResponses(double percent) { mFrame->settings.dqiInRangeResponses = percent; }
void Report::dqiEstimableComplete(double percent) {
  mFrame->settings.dqiEstimableComplete = percent;
}
void Report::dqiEstimableWithMissing(double percent) {
  mFrame->settings.dqiEstimableWithMissing = percent;
}
// Replaces the starting value, which is not the same for all reports.
void Report::dqiDiscriminantValidity(double percent) {
  mFrame->settings.dqiDiscriminantValidity = percent;
}
void LongFormReport::dqiConsistentResponses(double percent) {
  mFrame->settings.dqiConsistentResponses = percent;
}
void LongFormReport::dqiInternalConsistency(double percent) {
  mFrame->settings.dqiInternalConsistency = percent;
}
void LongFormReport::dqiScaleReliability(double percent) {
  mFrame->settings.dqiScaleReliability = percent;
}
void ShortFormReport::dqiConvergentValidity(double percent) {
  mFrame->settings.dqiConvergentValidity = percent;
}

// Returned by reference, so it is valid only as long as the report, and a later call of the setter
// changes what it shows.
const std::string& Report::templateDir() const { return mFrame->settings.templateDir; }
const std::string& Report::saveDir() const { return mFrame->settings.saveDir; }
void Report::templateDir(std::string folder) { mFrame->settings.templateDir = std::move(folder); }
void Report::saveDir(std::string folder) { mFrame->settings.saveDir = std::move(folder); }
// Goes into the pages as markup, so the host must escape any plain text within it.
void Report::reportTitle(std::string html) { mFrame->settings.reportTitle = std::move(html); }
void Report::estimationRule(std::string html) { mFrame->settings.estimationRule = std::move(html); }
void Report::normsUsed(std::string html) { mFrame->settings.normsUsed = std::move(html); }
// Plain text, escaped while the pages are written; a name escaped beforehand would show its escape
// codes.
void Report::inputFilename(std::string text) { mFrame->settings.inputFilename = std::move(text); }
void Report::templateVantic(std::string text) { mFrame->settings.templateVantic = std::move(text); }
void Report::templateSummary(std::string text) {
  mFrame->settings.templateSummary = std::move(text);
}
void Report::templateMde(std::string text) { mFrame->settings.templateMde = std::move(text); }
void Report::reportHeader(std::string text) { mFrame->settings.reportHeader = std::move(text); }
void Report::reportFooter(std::string text) { mFrame->settings.reportFooter = std::move(text); }

}  // namespace surveyscore
