#pragma once

#include "reports/batch/batch.hpp"
#include "templating/page_template.hpp"

namespace surveyscore {

/// The records that can be scored without and with missing-data estimation: as a whole, then for
/// each norm-based score and summary.
void fill_mde_page(PageTemplate& page, const Batch& batch);

}  // namespace surveyscore
