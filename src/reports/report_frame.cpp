/*
 * Writes a report's three pages from the collected batch and the settings. Each page goes through
 * the same steps: read the template, set the header variables, let a callback fill in the rest,
 * save the result. The quality page is filled by the derived frame, and its panel may clear the
 * report's verdict, which is true until then.
 */
#include "reports/report_frame.hpp"

#include <utility>

#include "reports/pages/mde_page.hpp"
#include "reports/pages/summary_page.hpp"

namespace surveyscore {
namespace {

// Each source character is looked at once, so the ampersand of an inserted code is not escaped
// again.
std::string escape_html(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

void set_header_variables(PageTemplate& page, const ReportSettings& settings) {
  // The file's name comes from outside; the other three texts are the host's own markup.
  const std::pair<const char*, std::string> variables[] = {
      {"report_title", settings.reportTitle},
      {"input_data_file", escape_html(settings.inputFilename)},
      {"mde_used", settings.estimationRule},
      {"norms_used", settings.normsUsed},
  };
  for (const auto& [name, value] : variables) {
    // A template may leave out header variables; those it does not have are skipped.
    if (page.VariableExists(name)) page.SetVariable(name, value);
  }
}

template <typename Filler>
void write_page(const ReportSettings& settings, const char* templateName, const char* pageName,
                Filler fill) {
  PageTemplate page;
  page.ReadTemplateFromFile(settings.templateDir + templateName);
  set_header_variables(page, settings);
  fill(page);
  // Reached only if the fill succeeds: an exception leaves this page unsaved, while pages saved
  // before it stay.
  page.GenerateOutputToFile(settings.saveDir + pageName);
}

}  // namespace

void ReportFrame::generate_reports() {
  write_page(settings, "vantic.tmpl", "index.html", [this](PageTemplate& page) {
    // The panel holds a reference to the verdict, which is how the const fill_quality_page can
    // change it.
    IndicatorPanel panel(page, mSatisfactory);
    fill_quality_page(page, panel);
  });
  write_page(settings, "summary.tmpl", "summary.html",
             [this](PageTemplate& page) { fill_summary_page(page, mBatch); });
  write_page(settings, "mde.tmpl", "mde.html",
             [this](PageTemplate& page) { fill_mde_page(page, mBatch); });
}

}  // namespace surveyscore
