#pragma once

#include <surveyscore/variant.hpp>

#include <cstddef>

namespace surveyscore {

/// The documented values of `estim_rule`. A host may set any other, so the list is open.
enum class EstimationRule : Integer { AllItems = 0, AnyItem = 1, HalfTheItems = 2 };

/// Whether the rule lets a scale be scored. An undocumented rule sets no minimum.
constexpr bool has_enough_answers(EstimationRule rule, std::size_t answered, std::size_t items) {
  switch (rule) {
    case EstimationRule::AllItems: return answered >= items;
    case EstimationRule::AnyItem: return answered >= 1;
    case EstimationRule::HalfTheItems: return 2 * answered >= items;
  }
  return true;
}

/// Whether a record enters a report's reliabilities and own-scale correlations. An undocumented
/// rule admits none.
constexpr bool admits_record(EstimationRule rule, bool complete) {
  if (rule == EstimationRule::AllItems) return complete;
  return rule == EstimationRule::AnyItem || rule == EstimationRule::HalfTheItems;
}

}  // namespace surveyscore
