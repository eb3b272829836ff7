#include "platform/regional.hpp"

#include <langinfo.h>

// Not localeconv: it fills one shared buffer, on which the host's threads would race.

namespace surveyscore {

std::string_view decimal_separator() { return nl_langinfo(RADIXCHAR); }

std::string_view thousands_separator() {
  const std::string_view separator = nl_langinfo(THOUSEP);
  const bool plainLocale = separator.empty() && decimal_separator() == ".";
  return plainLocale ? "," : separator;
}

}  // namespace surveyscore
