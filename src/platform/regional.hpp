#pragma once

#include <string_view>

// The separators of the C locale that the host has set (LC_NUMERIC). Either may take several
// bytes, and each view lasts until the host changes its locale.

namespace surveyscore {

std::string_view decimal_separator();
std::string_view thousands_separator();

}  // namespace surveyscore
