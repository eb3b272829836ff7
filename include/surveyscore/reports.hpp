#pragma once

#include <surveyscore/export.h>
#include <surveyscore/dictionary.hpp>
#include <surveyscore/variant.hpp>

#include <memory>
#include <string>

namespace surveyscore {

class ReportFrame;

/// What the five report generators share. One gathers scored records and writes three pages:
///
///     report.templateDir("templates/kestova/");
///     report.saveDir("out/");
///     report.add_record(*answers, *engine.results());  // for each record
///     report.generate_reports();
///     bool good = report.satisfactory_data_quality();
///
/// A report only accumulates: its pages cover every record since it was created. It serves one
/// thread at a time; separate reports share nothing.
class SURVEYSCORE_API Report {
 public:
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;
  virtual ~Report();

  /// False once an indicator has failed in any call of `generate_reports`; it never turns back.
  bool satisfactory_data_quality() const;

  /// Set it to the engine's value before the first record. Only the 36-item reports read it.
  Integer estim_rule() const;
  void estim_rule(Integer value);

  /// Thresholds in percent. An indicator that equals its threshold passes. One that is not
  /// finite cannot be shown, and makes `generate_reports` raise error 6.
  void dqiCompleteResponses(double percent);     ///< 90 by default.
  void dqiInRangeResponses(double percent);      ///< 100.
  void dqiEstimableComplete(double percent);     ///< 90.
  void dqiEstimableWithMissing(double percent);  ///< 90. It judges nothing.
  void dqiDiscriminantValidity(double percent);  ///< 80 in the 36-item reports, else 100.

  /// File names are appended to these as they are, so end each with "/".
  const std::string& templateDir() const;
  void templateDir(std::string folder);
  const std::string& saveDir() const;
  void saveDir(std::string folder);

  /// These three go into the pages unchanged, so they may carry markup. Escape any part of them
  /// that is not the host's own.
  void reportTitle(std::string html);
  void estimationRule(std::string html);
  void normsUsed(std::string html);
  /// Plain text: the pages show it escaped.
  void inputFilename(std::string text);

  /// Stored, and never read.
  void templateVantic(std::string text);
  void templateSummary(std::string text);
  void templateMde(std::string text);
  void reportHeader(std::string text);
  void reportFooter(std::string text);

  /// Writes index.html, summary.html and mde.html from vantic.tmpl, summary.tmpl and mde.tmpl, in
  /// that order. After an error the pages before it stay written. Without any record, the first
  /// page raises error 6 once its template is read.
  void generate_reports();

  /// Copies what it needs, and keeps no reference. An answer that is absent or -1 is missing, and
  /// any other invalid one is out of range. A score that is absent, Empty or -1 is missing; one
  /// that is no finite number raises error 13, and the record is not added. After running out of
  /// memory the record may be half counted, so drop the report.
  void add_record(const Dictionary& responses, const Dictionary& scores);

 protected:
  explicit Report(std::unique_ptr<ReportFrame> frame);

  std::unique_ptr<ReportFrame> mFrame;
};

/// The further thresholds of the 36-item survey.
class SURVEYSCORE_API LongFormReport : public Report {
 public:
  void dqiConsistentResponses(double percent);  ///< 90 by default.
  void dqiInternalConsistency(double percent);  ///< 90.
  void dqiScaleReliability(double percent);     ///< 100.

 protected:
  using Report::Report;
};

/// The further threshold of the 12-item and 8-item surveys.
class SURVEYSCORE_API ShortFormReport : public Report {
 public:
  void dqiConvergentValidity(double percent);  ///< 100 by default.

 protected:
  using Report::Report;
};

class SURVEYSCORE_API Kestovav2_Report final : public LongFormReport {
 public:
  Kestovav2_Report();
};

class SURVEYSCORE_API Kestova_Report final : public LongFormReport {
 public:
  Kestova_Report();
};

class SURVEYSCORE_API Dunmorev2_Report final : public ShortFormReport {
 public:
  Dunmorev2_Report();
};

class SURVEYSCORE_API Dunmore_Report final : public ShortFormReport {
 public:
  Dunmore_Report();
};

class SURVEYSCORE_API Pellin_Report final : public ShortFormReport {
 public:
  Pellin_Report();
};

}  // namespace surveyscore
