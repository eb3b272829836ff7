/*
 * Holds what a host can set on a report: the estimation rule, the thresholds, the folders and the
 * texts for the pages.
 */
#pragma once

#include <string>

#include "common/estimation_rule.hpp"

namespace surveyscore {

struct ReportSettings {
  EstimationRule estim_rule = EstimationRule::AllItems;

  // Thresholds are percents from 0 to 100, so 90 and not 0.9.
  double dqiCompleteResponses = 90;
  double dqiInRangeResponses = 100;
  double dqiConsistentResponses = 90;
  double dqiEstimableComplete = 90;
  double dqiEstimableWithMissing = 90;
  double dqiInternalConsistency = 90;
  double dqiConvergentValidity = 100;
  double dqiDiscriminantValidity = 100;  // The 36-item reports start lower.
  double dqiScaleReliability = 100;

  // Joined directly with a file name, so it must end in a separator: "forms/" gives
  // "forms/mde.tmpl", but "forms" gives "formsmde.tmpl".
  std::string templateDir;
  std::string saveDir;
  std::string reportTitle;
  std::string inputFilename;
  std::string estimationRule;
  std::string normsUsed;

  // A host may set these, and nothing reads them.
  std::string templateVantic;
  std::string templateSummary;
  std::string templateMde;
  std::string reportHeader;
  std::string reportFooter;
};

}  // namespace surveyscore
