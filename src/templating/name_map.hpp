#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace surveyscore {

/// Folds ASCII only, whatever the locale: other bytes belong to a code page that we do not know.
inline std::string fold_case(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

/// Names to numbers, without regard to case.
class NameMap {
 public:
  void add(std::string_view name, std::size_t number) { mNumbers.emplace(fold_case(name), number); }

  std::optional<std::size_t> find(std::string_view name) const {
    const auto found = mNumbers.find(fold_case(name));
    return found == mNumbers.end() ? std::nullopt : std::optional(found->second);
  }

 private:
  std::unordered_map<std::string, std::size_t> mNumbers;
};

}  // namespace surveyscore
