/*
 * Builds the table of scorable records column by column: the whole records first, then one column
 * for each coverage that the batch's estimability returns.
 */
#include "reports/pages/mde_page.hpp"

#include "reports/pages/cell_text.hpp"

namespace surveyscore {
namespace {

void add_column(PageTemplate& page, const Batch& batch, const Coverage& coverage) {
  // Adds one cell to the named row; the rows stay aligned because each gets one cell per column.
  const auto addCell = [&](const char* row, Count count) {
    page.SetVariable("column_data", grouped_text(count));
    page.AddBlock(row);
  };
  addCell("total_records", batch.record_count());
  addCell("scored_no_mde", coverage.completeCount);
  // The form gives the same answer for every column, so this row is either complete or absent.
  if (batch.form().hasHalfScaleRow) addCell("scored_half_scale", coverage.halfScaleCount);
  addCell("scored_with_mde", coverage.estimableCount);
}

}  // namespace

void fill_mde_page(PageTemplate& page, const Batch& batch) {
  add_column(page, batch, batch.estimability().of_whole_records());
  for (const Coverage& column :
       batch.estimability().columns(batch.form().has_norm_based_scores())) {
    add_column(page, batch, column);
  }
}

}  // namespace surveyscore
