/*
 * Turns one value borrowed from a C caller into the type that a member needs, or throws an `Error`
 * naming the member. The numeric conversions start from `variant()`, which checks the number
 * against its declared type, and then pass through `require_number`. In contrast, `text()` and
 * `dictionary()` look at the raw value and accept one type only.
 */
#include "component/argument.hpp"

#include <cmath>
#include <limits>

#include "component/classes.hpp"
#include "platform/number_text.hpp"

namespace surveyscore {
namespace {

std::string describe(const surveyscore_value& value) {
  switch (value.type) {
    case SURVEYSCORE_EMPTY: return "Empty";
    case SURVEYSCORE_NULL: return "Null";
    case SURVEYSCORE_BOOLEAN: return "a Boolean";
    case SURVEYSCORE_INTEGER:
    case SURVEYSCORE_LONG:
    // Shown as a plain double, because the declared type may be the very thing that is wrong, as
    // with 2.5 in an Integer.
    case SURVEYSCORE_DOUBLE: return describe(Variant(value.number));
    // A null pointer becomes Null in `Variant`, so it can still be described.
    case SURVEYSCORE_TEXT: return describe(Variant(value.text));
    case SURVEYSCORE_OBJECT:
      return value.object == nullptr ? "a null object"
                                     : std::string("a ") + value.object->type.name;
    default: return "a value of the unknown type " + std::to_string(value.type);
  }
}

/// Whatever rounding mode the host has set.
double round_half_to_even(double number) {
  // `remainder` measures from the nearest whole number, ties to even: 2.5 - 0.5 gives 2, and 3.5 +
  // 0.5 gives 4. Infinity is passed through because its remainder is NaN, which would turn an
  // overflow into a type mismatch.
  return std::isinf(number) ? number : number - std::remainder(number, 1.0);
}

}  // namespace

void Argument::refuse(const std::string& needed) const {
  throw Error(Error::kTypeMismatch, "Type mismatch: " + std::string(mMember) + " needs " + needed +
                                        ", not " + describe(mValue) + ".");
}

template <typename Whole>
Whole Argument::narrowed(double number) const {
  // NaN has to be caught first: both comparisons below are false for it, and casting it would be
  // undefined.
  if (std::isnan(number)) refuse("a number");
  if (number < std::numeric_limits<Whole>::min() || number > std::numeric_limits<Whole>::max()) {
    throw Error(Error::kOverflow, "Overflow: " + describe(mValue) + " does not fit " +
                                      std::to_string(8 * sizeof(Whole)) + " bits, in " +
                                      std::string(mMember) + ".");
  }
  return static_cast<Whole>(number);
}

double Argument::whole_number() const {
  // NaN is refused here too, as it never equals itself. Infinity passes, and meets the range check
  // in `narrowed`.
  if (std::trunc(mValue.number) != mValue.number) refuse("a whole number in an Integer or Long");
  return mValue.number;
}

// An Integer that holds 40000 raises error 6 instead of widening to a Long.
Variant Argument::variant() const {
  switch (mValue.type) {
    case SURVEYSCORE_EMPTY: return {};
    case SURVEYSCORE_NULL: return Variant::null();
    case SURVEYSCORE_BOOLEAN: return mValue.number != 0;
    case SURVEYSCORE_INTEGER: return narrowed<Integer>(whole_number());
    case SURVEYSCORE_LONG: return Variant::from_long(narrowed<Long>(whole_number()));
    case SURVEYSCORE_DOUBLE: return mValue.number;
    case SURVEYSCORE_TEXT: return text();
    default: refuse("a plain value");
  }
}

bool Argument::boolean() const {
  // Numbers are not rounded first, so 0.5 is true.
  return mValue.type == SURVEYSCORE_BOOLEAN ? variant().boolean() : number() != 0;
}

Integer Argument::integer() const {
  // Rounding comes before the range check: 32767.4 fits as 32767, but 32767.5 becomes 32768 and
  // overflows.
  return narrowed<Integer>(round_half_to_even(require_number(variant(), mMember)));
}

double Argument::number() const {
  const double value = require_number(variant(), mMember);
  if (!std::isfinite(value)) refuse("a finite number");
  return value;
}

std::size_t Argument::index() const {
  const double value = number();
  // A fraction is refused, not rounded: 1.5 raises error 9 here, where `integer` would give 2. The
  // upper limit keeps the cast within 32 bits.
  if (value < 0 || value > std::numeric_limits<std::uint32_t>::max() ||
      std::trunc(value) != value) {
    throw Error(Error::kSubscriptOutOfRange, "Subscript out of range: " + std::string(mMember) +
                                                 " has no position " + describe(mValue) + ".");
  }
  return static_cast<std::size_t>(value);
}

std::string Argument::text() const {
  if (mValue.type != SURVEYSCORE_TEXT) refuse("a text");
  if (mValue.text == nullptr) {
    throw Error(Error::kInvalidArgument,
                "A text for " + std::string(mMember) + " is a null pointer.");
  }
  return mValue.text;
}

std::shared_ptr<Dictionary> Argument::dictionary() const {
  if (mValue.type == SURVEYSCORE_OBJECT && mValue.object != nullptr) {
    // The returned copy shares ownership, so the dictionary stays alive after the caller releases
    // its object. An object of another class falls through to the refusal.
    if (const auto* held = std::get_if<std::shared_ptr<Dictionary>>(&mValue.object->instance))
      return *held;
  }
  refuse("a Dictionary");
}

}  // namespace surveyscore
