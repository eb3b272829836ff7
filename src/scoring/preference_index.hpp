#pragma once

#include <array>
#include <cstddef>

#include "scoring/answers.hpp"

// The six-dimension preference index: what its models and surveys share.

namespace surveyscore {

enum Dimension : std::size_t {
  QuorvanPhys,
  QuorvanRole,
  QuorvanSocial,
  QuorvanPain,
  QuorvanMental,
  QuorvanVital,
  kDimensionCount
};

/// A level for each dimension: 1 is the best.
using Levels = std::array<int, kDimensionCount>;

/// The level of a dimension that the answers leave open. A missing answer's category is 0 too, so
/// an answer that is its own level needs no test.
inline constexpr int kNoLevel = 0;

inline constexpr double kNoIndex = -1.0;

struct IndexModel {
  struct Term {
    Dimension dimension;
    int mostSevereFrom;
    std::array<double, 6> decrements;
  };

  std::array<Term, kDimensionCount> terms;  ///< In the order of summation.
  double mostSevereDecrement;  ///< Added once, when any dimension is at a most severe level.
};

/// 1 plus the decrements of the levels, or -1 when a dimension has none.
double preference_index(const IndexModel& model, const Levels& levels);

/// The level of an answer that rises with health, out of `levels`.
constexpr int reversed_level(int category, int levels = 5) {
  return category == 0 ? kNoLevel : levels + 1 - category;
}

/// 1 without limits, 2 with physical ones, 3 with emotional ones, 4 with both.
int role_level(const Answers& answers, std::size_t physicalItem, std::size_t emotionalItem);

/// An answer on five categories. An item with six has its answer 3 join 2 when `draw` is below one
/// half, and join 4 otherwise.
int on_five_categories(const Answers& answers, std::size_t item, double draw);

}  // namespace surveyscore
