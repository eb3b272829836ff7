#pragma once

#include <cstddef>
#include <cstdint>

#include "component/member.hpp"

// Creating and calling by name. Everything here comes from the host unchecked.

namespace surveyscore {

Handle create_by_name(const char* className);

Result invoke_by_name(surveyscore_object* object, const char* memberName, std::int32_t kind,
                      const surveyscore_value* values, std::size_t count);

}  // namespace surveyscore
