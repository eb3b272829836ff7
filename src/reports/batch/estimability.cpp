/*
 * Judges which scales, summaries and whole records each respondent's answers could support, and
 * adds that to running counts. The loop over the scales fills the scale counts and gathers flags,
 * from which the summaries and the whole record are then judged. columns() hands out copies of the
 * counts.
 */
#include "reports/batch/estimability.hpp"

#include "common/estimation_rule.hpp"

namespace surveyscore {
namespace {

void tally(Coverage& coverage, bool complete, bool halfScale, bool estimable) {
  coverage.completeCount += complete ? 1 : 0;
  coverage.halfScaleCount += halfScale ? 1 : 0;
  coverage.estimableCount += estimable ? 1 : 0;
}

}  // namespace

void Estimability::tally_scale_estimability(const ReportForm& form,
                                            const PerScale<std::size_t>& validAnswers) {
  bool allComplete = true;
  bool allHalfScale = true;
  bool pairUnanswered = false;
  int unanswered = 0;
  for (const Scale scale : kScales) {
    const std::size_t valid = validAnswers[scale];
    const std::size_t items = form.items.items_of(scale).count;
    const bool halfScale = has_enough_answers(EstimationRule::HalfTheItems, valid, items);
    tally(mScales[scale], valid == items, halfScale, valid > 0);
    allComplete &= valid == items;
    allHalfScale &= halfScale;
    pairUnanswered |= valid == 0 && items == 2;
    unanswered += valid == 0 ? 1 : 0;
  }
  // One scale may be unanswered, but not the one that weighs most in the summary.
  const bool estimable = unanswered <= 1 && !(pairUnanswered && form.estimateNeedsEveryPair);
  // If PF is the one unanswered scale, this summary is lost but the mental one can still count;
  // the reverse holds for MH.
  const bool pcsOk = estimable && validAnswers[PF] > 0;
  const bool mcsOk = estimable && validAnswers[MH] > 0;
  tally(mSummaries[Physical], allComplete, allHalfScale, pcsOk);
  tally(mSummaries[Mental], allComplete, allHalfScale, mcsOk);
  // One unanswered scale other than PF and MH can leave both summaries estimable, yet it fails a
  // form that needs every scale.
  tally(mWholeRecords, allComplete, allHalfScale,
        form.recordNeedsEveryScale ? unanswered == 0 : pcsOk && mcsOk);
}

std::vector<Coverage> Estimability::columns(bool withScales) const {
  std::vector<Coverage> columns;
  if (withScales) columns.assign(mScales.begin(), mScales.end());
  columns.insert(columns.end(), mSummaries.begin(), mSummaries.end());
  return columns;
}

}  // namespace surveyscore
