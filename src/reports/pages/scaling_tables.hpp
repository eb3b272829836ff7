#pragma once

#include "reports/statistics/item_scaling.hpp"
#include "templating/page_template.hpp"

namespace surveyscore {

/// The correlation, scaling-success and reliability tables of the 36-item data-quality page.
void fill_scaling_tables(PageTemplate& page, const ReportForm& form, const ItemScaling& scaling);

}  // namespace surveyscore
