/*
 * Describes a survey as a constant table of items, and tells what an answer is worth and where the
 * items of a scale stand. Check an answer with `category_of` against the `size()` of its `Recode`
 * before calling `of`, which checks nothing. `Questionnaire` scans the table once and keeps a
 * start and a count for each scale, so later lookups need no search.
 */
#pragma once

#include <surveyscore/dictionary.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>

#include "common/is_valid_code.hpp"
#include "common/min_max.hpp"
#include "common/scales.hpp"

namespace surveyscore {

inline constexpr std::size_t kMostItems = 36;

/// What each answer to an item is worth. Its length n makes the answers 1..n valid.
class Recode {
 public:
  // At most `kMostCategories` values fit. None may be 0, which `min_max` reads as not set yet: {0,
  // 1} would get 1 as its lowest.
  constexpr Recode(std::initializer_list<double> values) : mSize(values.size()) {
    std::copy(values.begin(), values.end(), mValues.begin());
    min_max(values, mLowest, mHighest);
  }

  constexpr std::size_t size() const { return mSize; }
  // Categories count from 1: in {5, 4, 3, 2, 1}, category 2 is worth 4. The 0 of an invalid answer
  // would wrap round to a huge index.
  constexpr double of(int category) const {
    return mValues[static_cast<std::size_t>(category - 1)];
  }
  constexpr double lowest() const { return mLowest; }
  constexpr double highest() const { return mHighest; }

 private:
  std::array<double, kMostCategories> mValues{};
  std::size_t mSize;
  double mLowest = 0;
  double mHighest = 0;
};

struct Item {
  Key key;
  std::optional<Scale> scale;
  Recode recode;
};

/// The item indices of one scale, for a range-for.
struct ItemRange {
  struct Iterator {
    std::size_t index;
    constexpr std::size_t operator*() const { return index; }
    constexpr void operator++() { ++index; }
    bool operator==(const Iterator&) const = default;
  };

  std::size_t first = 0;
  std::size_t count = 0;

  constexpr Iterator begin() const { return {first}; }
  constexpr Iterator end() const { return {first + count}; }
};

/// A table of items, in which the items of a scale stand together.
class Questionnaire {
 public:
  constexpr explicit Questionnaire(std::span<const Item> items) : mItemRecode(items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (!items[i].scale) continue;
      ItemRange& range = mScaleItems[*items[i].scale];
      // Only a scale's first item sets the start. Later ones just raise the count, so an item
      // standing apart would make the range cover a neighbour's item instead.
      if (range.count++ == 0) range.first = i;
    }
  }

  constexpr std::size_t size() const { return mItemRecode.size(); }
  constexpr const Item& operator[](std::size_t index) const { return mItemRecode[index]; }
  constexpr ItemRange items_of(Scale scale) const { return mScaleItems[scale]; }

 private:
  // The table must outlive the questionnaire.
  std::span<const Item> mItemRecode;
  PerScale<ItemRange> mScaleItems{};
};

}  // namespace surveyscore
