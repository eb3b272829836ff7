#include "platform/number_text.hpp"

#include <surveyscore/error.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/regional.hpp"

namespace surveyscore {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kDigits = "0123456789";
constexpr int kSignificantDigits = 15;

/// Drops up to `most` leading characters that are among `set`, and tells how many it dropped.
std::size_t skip(std::string_view& text, std::string_view set,
                 std::size_t most = std::string_view::npos) {
  const std::string_view head = text.substr(0, most);
  const std::size_t count = head.substr(0, head.find_first_not_of(set)).size();
  text.remove_prefix(count);
  return count;
}

bool reads_as_number(std::string_view text) {
  skip(text, kBlanks);
  skip(text, "+-", 1);
  std::size_t digits = skip(text, kDigits);
  if (const std::string_view separator = decimal_separator(); text.starts_with(separator)) {
    text.remove_prefix(separator.size());
    digits += skip(text, kDigits);
  }
  if (digits == 0) return false;
  if (skip(text, "eE", 1) == 1) {
    skip(text, "+-", 1);
    if (skip(text, kDigits) == 0) return false;
  }
  skip(text, kBlanks);
  return text.empty();
}

template <typename... Format>
std::string to_text(double value, Format... format) {
  std::array<char, 32> buffer{};
  return {buffer.data(),
          std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...).ptr};
}

}  // namespace

std::optional<double> parse_number(std::string_view text) {
  // strtod follows the same regional separator, but would also take "nan" and hexadecimal.
  if (!reads_as_number(text)) return std::nullopt;
  return std::strtod(std::string(text).c_str(), nullptr);
}

void refuse_as_number(const Variant& value, std::string_view name) {
  throw Error(Error::kTypeMismatch, "Type mismatch: " + std::string(name) +
                                        " needs a number, not " + describe(value) + ".");
}

SignificantDigits significant_digits(double value) {
  const std::string text =
      to_text(std::abs(value), std::chars_format::scientific, kSignificantDigits - 1);
  return {text.front() + text.substr(2, kSignificantDigits - 1),
          std::stoi(text.substr(text.find('e') + 1))};
}

std::string describe(const Variant& value) {
  switch (value.type()) {
    case Variant::Type::Empty: return "Empty";
    case Variant::Type::Null: return "Null";
    case Variant::Type::Boolean: return value.boolean() ? "True" : "False";
    case Variant::Type::Text: return '"' + value.text() + '"';
    default: return to_text(value.number());
  }
}

}  // namespace surveyscore
