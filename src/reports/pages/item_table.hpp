#pragma once

#include "reports/batch/batch.hpp"
#include "templating/page_template.hpp"

// What every data-quality page tells about the answers, item by item.

namespace surveyscore {

void set_scale_names(PageTemplate& page, const ReportForm& form, Scale scale);

/// The missing answers and the answer frequencies of each item, by scale.
void fill_item_table(PageTemplate& page, const Batch& batch);

/// The items that are missing, and those that are out of range, 5 percent of the time or more.
void fill_item_lists(PageTemplate& page, const Batch& batch);

}  // namespace surveyscore
