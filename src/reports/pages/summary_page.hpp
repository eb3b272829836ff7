#pragma once

#include "reports/batch/batch.hpp"
#include "templating/page_template.hpp"

namespace surveyscore {

/// A table of statistics of the norm-based scores and summaries, then one of the 0-100 scores
/// where the survey has them.
void fill_summary_page(PageTemplate& page, const Batch& batch);

}  // namespace surveyscore
