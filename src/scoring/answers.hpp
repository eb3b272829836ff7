#pragma once

#include <surveyscore/dictionary.hpp>

#include <array>

#include "common/questionnaire.hpp"

namespace surveyscore {

/// One respondent's answers by item index, each read once from the host's dictionary.
class Answers {
 public:
  Answers(const Questionnaire& form, const Dictionary& responses);

  const Questionnaire& form() const { return mForm; }
  int category_count(std::size_t item) const { return static_cast<int>(mForm[item].recode.size()); }

  /// 1..n, or 0 for an answer that is missing or invalid.
  int category(std::size_t item) const { return mCategories[item]; }
  bool is_valid(std::size_t item) const { return mCategories[item] != 0; }
  /// Only for a valid answer.
  double recoded(std::size_t item) const { return mForm[item].recode.of(mCategories[item]); }
  std::size_t count_valid(Scale scale) const;

  /// A few rules compare an answer as a number, which is not the same as its being valid: "03"
  /// matches 3 and is invalid, while 2.9999999999999996 is a valid 3 and matches nothing.
  double number(std::size_t item) const { return mNumbers[item]; }
  bool matches(std::size_t item, int category) const { return mNumbers[item] == category; }

 private:
  const Questionnaire& mForm;
  std::array<int, kMostItems> mCategories{};
  std::array<double, kMostItems> mNumbers{};
};

}  // namespace surveyscore
