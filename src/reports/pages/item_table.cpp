/*
 * Fills the part of a data-quality page that describes the answers item by item. For each scale,
 * the batch's item statistics go into variables, and a block is added once the variables it shows
 * are set. The form picks one of two layouts: a row per item with totals per scale, or a single
 * row for the scale and its item together. A separate pass over the items collects the keys that
 * are missing or out of range too often.
 */
#include "reports/pages/item_table.hpp"

#include <vector>

#include "reports/pages/cell_text.hpp"

namespace surveyscore {
namespace {

constexpr double kListedFromPercent = 5;

void set_item_variables(PageTemplate& page, const Batch& batch, std::size_t index) {
  const Item& item = batch.form().items[index];
  const Share missing = batch.item_stat(index).missing();
  page.SetVariable("scale_item_name", item.key.text());
  page.SetVariable("scale_item_range", std::to_string(item.recode.size()));
  page.SetVariable("scale_item_missing_freq", std::to_string(missing.part));
  page.SetVariable("scale_item_missing_percent", percent_text(missing));
}

void add_frequency_cells(PageTemplate& page, const Batch& batch, std::size_t item) {
  // The number of cells comes from the form and not from the item, so rows stay equally wide when
  // items differ in their number of categories.
  for (std::size_t cell = 0; cell < batch.form().frequencyCells; ++cell) {
    page.SetVariable("response_freq", std::to_string(batch.item_stat(item).freq[cell]));
    page.AddBlock("item_response_freq");
  }
}

void set_scale_totals(PageTemplate& page, const Share& missing, const Share& outOfRange) {
  page.SetVariable("scale_total_missing", std::to_string(missing.part));
  page.SetVariable("scale_total_oorange", std::to_string(outOfRange.part));
}

void fill_scale_with_item_rows(PageTemplate& page, const Batch& batch, Scale scale) {
  set_scale_names(page, batch.form(), scale);
  Share missing;
  Share outOfRange;
  for (const std::size_t item : batch.form().items.items_of(scale)) {
    set_item_variables(page, batch, item);
    add_frequency_cells(page, batch, item);
    page.AddBlock("item_stats");
    // Parts and wholes are summed before a percent is taken: 1 of 10 and 0 of 90 give 1 percent,
    // not the mean of 5.
    missing += batch.item_stat(item).missing();
    outOfRange += batch.item_stat(item).out_of_range();
  }
  set_scale_totals(page, missing, outOfRange);
  page.SetVariable("scale_percent_missing", percent_text(missing));
  // With no answers to judge the whole is zero, and there is no percent to give.
  page.SetVariable("scale_percent_oorange",
                   outOfRange.whole == 0 ? kNotAvailable : percent_text(outOfRange));
}

void fill_scale_as_one_row(PageTemplate& page, const Batch& batch, Scale scale) {
  // Only the first item of the scale is read, so this layout needs exactly one item per scale.
  const std::size_t item = batch.form().items.items_of(scale).first;
  const ItemStat& stat = batch.item_stat(item);
  set_item_variables(page, batch, item);
  set_scale_totals(page, stat.missing(), stat.out_of_range());
  page.SetVariable("scale_percent_oorange", percent_text(stat.out_of_range()));
  page.SetVariable("scale_percent_missing", percent_text(stat.missing()));
  add_frequency_cells(page, batch, item);
  set_scale_names(page, batch.form(), scale);
}

}  // namespace

void set_scale_names(PageTemplate& page, const ReportForm& form, Scale scale) {
  page.SetVariable("scale_short_name", form.scaleCodes[scale].text());
  page.SetVariable("scale_long_name", mScaleNames[scale]);
}

void fill_item_table(PageTemplate& page, const Batch& batch) {
  const auto fillScale =
      batch.form().oneRowPerScale ? fill_scale_as_one_row : fill_scale_with_item_rows;
  for (const Scale scale : kScales) {
    fillScale(page, batch, scale);
    page.AddBlock("profile_scores");
  }
}

void fill_item_lists(PageTemplate& page, const Batch& batch) {
  const Questionnaire& items = batch.form().items;
  std::vector<Key> oftenMissing;
  std::vector<Key> oftenOutOfRange;
  for (std::size_t item = 0; item < items.size(); ++item) {
    if (!batch.is_part_of_form(item)) continue;
    const ItemStat& stat = batch.item_stat(item);
    // The limit itself counts: 5 of 100 is listed, 4 of 100 is not.
    if (!stat.missing().is_below(kListedFromPercent)) oftenMissing.push_back(items[item].key);
    if (!stat.out_of_range().is_below(kListedFromPercent))
      oftenOutOfRange.push_back(items[item].key);
  }
  // Both variables receive the keys that fail the quality they are named after, or NONE when there
  // are none.
  page.SetVariable("complete_responses_items", list_text(oftenMissing));
  page.SetVariable("in_range_items", list_text(oftenOutOfRange));
}

}  // namespace surveyscore
