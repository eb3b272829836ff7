/*
 * Turns computed item-scaling results into three tables: item-scale correlations, scaling success
 * and scale reliability. Both matrices go through one function template, and differ in their block
 * names and in the callable that supplies a cell's text. No statistic is computed here; the
 * results are looked up by item and scale.
 */
#include "reports/pages/scaling_tables.hpp"

#include "reports/pages/cell_text.hpp"
#include "reports/pages/item_table.hpp"

namespace surveyscore {
namespace {

struct MatrixNames {
  const char* scaleBlock;
  const char* itemBlock;
  const char* cellBlock;
  const char* cellVariable;
};

constexpr MatrixNames kCorrelationMatrix = {"is_correlation_matrix", "item_correlation",
                                            "scale_correlation", "coefficient"};
constexpr MatrixNames kScalingMatrix = {"discriminant_validity", "item_row", "scaling_success",
                                        "scaling_value"};

/// A row for each item, a cell for each scale.
template <typename CellText>
void fill_matrix(PageTemplate& page, const ReportForm& form, const MatrixNames& names,
                 CellText cellText) {
  // The outer loop groups the rows by the items' own scale, the innermost gives the columns in the
  // order of kScales. Blocks are added from the inside out: cells, then the item's row, then the
  // scale around the rows.
  for (const Scale own : kScales) {
    set_scale_names(page, form, own);
    for (const std::size_t item : form.items.items_of(own)) {
      page.SetVariable("item_name", form.items[item].key.text());
      for (const Scale scale : kScales) {
        page.SetVariable(names.cellVariable, cellText(item, scale));
        page.AddBlock(names.cellBlock);
      }
      page.AddBlock(names.itemBlock);
    }
    page.AddBlock(names.scaleBlock);
  }
}

const char* scaling_text(Scaling scaling) {
  switch (scaling) {
    case Scaling::OwnScale: return "**";
    case Scaling::ClearlyHigher: return "2";
    case Scaling::Higher: return "1";
    case Scaling::NotHigher: return "-1";
    case Scaling::ClearlyLower: return "-2";
    // Unknown leaves the switch for the final return. Without a default, a compiler can warn when
    // a new value has no case.
    case Scaling::Unknown: break;
  }
  return kNotAvailable;
}

void fill_reliability_table(PageTemplate& page, const ReportForm& form,
                            const ItemScaling& scaling) {
  for (const Scale scale : kScales) {
    set_scale_names(page, form, scale);
    page.SetVariable("num_items", std::to_string(form.items.items_of(scale).count));
    // A reliability without a value is printed as the number -999, not as NA like a missing
    // correlation.
    page.SetVariable("cronbach_alpha", reliability_text(scaling.reliabilities[scale].alpha));
    page.SetVariable("avg_inter_item_corr",
                     reliability_text(scaling.reliabilities[scale].averageCorrelation));
    page.AddBlock("reliability_homogeneity");
  }
}

}  // namespace

void fill_scaling_tables(PageTemplate& page, const ReportForm& form, const ItemScaling& scaling) {
  fill_matrix(page, form, kCorrelationMatrix, [&](std::size_t item, Scale scale) {
    const std::optional<double> r = scaling.correlations[item][scale];
    // The star marks the item's own scale: a correlation of 0.71 reads 0.71* there and 0.71 under
    // another scale. A missing one stays NA, without a star.
    return correlation_text(r) + (r && form.items[item].scale == scale ? "*" : "");
  });
  fill_matrix(page, form, kScalingMatrix, [&](std::size_t item, Scale scale) {
    return scaling_text(scaling.comparisons[item][scale]);
  });
  fill_reliability_table(page, form, scaling);
}

}  // namespace surveyscore
