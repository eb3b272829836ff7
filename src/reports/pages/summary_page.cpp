/*
 * Computes the statistics of each score column in the batch and lays them out with a statistic per
 * row and a score per column. The computing is done first, since every row needs all columns of
 * its table. The columns are then split between two tables, which share the row definitions and
 * differ in their template blocks.
 */
#include "reports/pages/summary_page.hpp"

#include <span>
#include <vector>

#include "reports/pages/cell_text.hpp"
#include "reports/statistics/score_statistics.hpp"

namespace surveyscore {
namespace {

/// These rows know a missing value by its marker alone.
std::string percentile_text(std::optional<double> value) {
  // An empty optional does not equal the marker, but statistic_text turns it into NA as well, so
  // both look alike on the page.
  return value == kNotComputable ? kNotAvailable : statistic_text(value);
}

// Pairs a row's label with the function that formats its cell. The lambdas in the table capture
// nothing, which lets them convert to plain function pointers.
struct Row {
  const char* name;
  std::string (*cell)(const ScoreStat&);
};

constexpr Row kRows[] = {
    {"Mean", [](const ScoreStat& s) { return statistic_text(s.mean); }},
    {"25th Percentile", [](const ScoreStat& s) { return percentile_text(s.p25); }},
    {"50th Percentile (median)", [](const ScoreStat& s) { return percentile_text(s.p50); }},
    {"75th Percentile", [](const ScoreStat& s) { return percentile_text(s.p75); }},
    {"Standard Deviation", [](const ScoreStat& s) { return statistic_text(s.standardDeviation); }},
    {"Min", [](const ScoreStat& s) { return statistic_text(s.minScore); }},
    {"Max", [](const ScoreStat& s) { return statistic_text(s.maxScore); }},
    {"N", [](const ScoreStat& s) { return grouped_text(s.n); }},
};

void fill_table(PageTemplate& page, std::span<const ScoreStat> columns, const char* rowBlock,
                const char* cellBlock) {
  for (const Row& row : kRows) {
    page.SetVariable("row_name", row.name);
    for (const ScoreStat& column : columns) {
      page.SetVariable("column_data", row.cell(column));
      page.AddBlock(cellBlock);
    }
    page.AddBlock(rowBlock);
  }
}

}  // namespace

void fill_summary_page(PageTemplate& page, const Batch& batch) {
  std::vector<ScoreStat> stats;
  for (std::size_t column = 0; column < batch.form().mScoreKeys.size(); ++column) {
    stats.push_back(score_statistics(batch.scores(column)));
  }
  const std::span columns(stats);
  // The 0-100 scores, where present, must be the first of the form's score keys. With eight
  // scales, columns 0 to 7 go to the second table and the first table starts at column 8. Without
  // them the split is 0 and one table holds every column.
  const std::size_t split = batch.form().has_0_100_scores() ? kScaleCount : 0;
  fill_table(page, columns.subspan(split), "summary_row", "summary_column");
  if (split > 0)
    fill_table(page, columns.first(split), "trans_summary_row", "trans_summary_column");
}

}  // namespace surveyscore
