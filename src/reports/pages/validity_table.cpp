/*
 * Writes each item's correlations with the physical and the mental summary, grouped by scale, with
 * NA where there is none.
 */
#include "reports/pages/validity_table.hpp"

#include "reports/pages/cell_text.hpp"
#include "reports/pages/item_table.hpp"

namespace surveyscore {

void fill_validity_table(PageTemplate& page, const ReportForm& form, const ItemValidity& validity) {
  for (const Scale scale : kScales) {
    // With one row per scale, the item's values go straight into the scale's block, without scale
    // names or an inner item block. This relies on one item per scale, as a second would overwrite
    // the variables of the first.
    if (!form.oneRowPerScale) set_scale_names(page, form, scale);
    for (const std::size_t item : form.items.items_of(scale)) {
      page.SetVariable("item_name", form.items[item].key.text());
      page.SetVariable("pcs_correlation", correlation_text(validity.correlations[item][Physical]));
      page.SetVariable("mcs_correlation", correlation_text(validity.correlations[item][Mental]));
      if (!form.oneRowPerScale) page.AddBlock("item_correlation");
    }
    page.AddBlock("ic_correlation_matrix");
  }
}

}  // namespace surveyscore
