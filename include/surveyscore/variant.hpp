#pragma once

#include <surveyscore/export.h>

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace surveyscore {

/// One answer or score.
///
///     Variant()      Empty       Variant(3)       Integer     Variant(3.0)    Double
///     Variant(true)  Boolean     Variant(40000)   Long        Variant("3")    text
///
/// Two variants are equal when both type and value are: `Variant(3) != Variant(3.0)`.
class SURVEYSCORE_API Variant {
 public:
  enum class Type : std::uint8_t { Empty, Null, Boolean, Integer, Long, Double, Text };

  Variant() = default;
  Variant(double value) : mType(Type::Double), mNumber(value) {}
  Variant(std::string value) : mType(Type::Text), mText(std::move(value)) {}
  Variant(std::string_view value) : Variant(std::string(value)) {}
  /// A null pointer gives Null.
  Variant(const char* value) : Variant(value != nullptr ? Variant(std::string(value)) : null()) {}

  template <std::same_as<bool> Bool>  // A template, so that no pointer passes for a Boolean.
  Variant(Bool value) : mType(Type::Boolean), mNumber(value ? 1 : 0) {}

  /// A whole number takes the narrowest of Integer, Long and Double that holds it.
  template <std::integral Whole>
  Variant(Whole value) requires(!std::same_as<Whole, bool>)
      : mType(std::in_range<std::int16_t>(value)   ? Type::Integer
              : std::in_range<std::int32_t>(value) ? Type::Long
                                                   : Type::Double),
        mNumber(static_cast<double>(value)) {}

  Variant(const Variant&) = default;
  Variant(Variant&&) = default;
  Variant& operator=(Variant&&) = default;
  Variant& operator=(const Variant& other) {
    if (is_text() || other.is_text()) mText = other.mText;  // Spares the numbers a call.
    mType = other.mType;
    mNumber = other.mNumber;
    return *this;
  }

  static Variant null() { return {Type::Null, 0}; }
  /// A Long, however small the value.
  static Variant from_long(std::int32_t value) { return {Type::Long, static_cast<double>(value)}; }

  Type type() const noexcept { return mType; }
  bool is_empty() const noexcept { return mType == Type::Empty; }
  bool is_text() const noexcept { return mType == Type::Text; }
  /// True for Integer, Long and Double.
  bool is_number() const noexcept { return mType >= Type::Integer && mType <= Type::Double; }

  /// These three convert nothing: a value of another type raises error 13.
  bool boolean() const {
    if (mType != Type::Boolean) refuse("a Boolean");
    return mNumber != 0;
  }
  double number() const {
    if (!is_number()) refuse("a number");
    return mNumber;
  }
  const std::string& text() const {
    if (!is_text()) refuse("a text");
    return mText;
  }

  bool operator==(const Variant&) const = default;

 private:
  Variant(Type type, double number) : mType(type), mNumber(number) {}
  [[noreturn]] void refuse(const char* expected) const;

  Type mType = Type::Empty;
  double mNumber = 0;  // Holds every Boolean, Integer and Long exactly.
  std::string mText;
};

using Integer = std::int16_t;
using Long = std::int32_t;

}  // namespace surveyscore
