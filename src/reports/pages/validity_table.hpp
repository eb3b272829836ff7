#pragma once

#include "reports/statistics/item_validity.hpp"
#include "templating/page_template.hpp"

namespace surveyscore {

/// The item-summary correlations of a short form's data-quality page.
void fill_validity_table(PageTemplate& page, const ReportForm& form, const ItemValidity& validity);

}  // namespace surveyscore
