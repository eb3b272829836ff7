#pragma once

#include <span>
#include <string_view>

#include "component/member.hpp"

namespace surveyscore {

struct ClassInfo {
  const char* name;
  Instance (*create)();
  std::span<const Member> members;  // In interface order.
};

/// The five engines, the five reports and Dictionary.
std::span<const ClassInfo> all_classes();

/// Null for an unknown name.
const ClassInfo* find_class(std::string_view name);

}  // namespace surveyscore
