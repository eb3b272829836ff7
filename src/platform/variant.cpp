/*
 * Raises the type-mismatch error for a Variant read as the wrong type, showing the offending
 * value.
 */
#include <surveyscore/error.hpp>
#include <surveyscore/variant.hpp>

#include "platform/number_text.hpp"

namespace surveyscore {

void Variant::refuse(const char* expected) const {
  throw Error(Error::kTypeMismatch,
              "Type mismatch: " + describe(*this) + " is not " + expected + ".");
}

}  // namespace surveyscore
