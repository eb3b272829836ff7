#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

/// By item: the answer, or 0 where it was skipped.
using Record = std::array<std::int8_t, 36>;

/// Makes up records: answers that follow each person's health loosely, 2 percent of them skipped.
class Respondents {
 public:
  /// Each word of `items` is an item key, then "+" or "-" as a higher answer means better or worse
  /// health, then the number of answers.
  explicit Respondents(const char* items) {
    std::istringstream words(items);
    for (std::string word; words >> word;) {
      mKeys.push_back(word.substr(0, word.size() - 2));
      mSignedCategories.push_back(std::stoi(word.substr(word.size() - 2)));
    }
  }

  const std::vector<std::string>& keys() const { return mKeys; }

  std::vector<Record> next(std::size_t count) {
    std::vector<Record> records(count);
    for (Record& record : records) {
      const double health = 0.65 + 0.2 * mNormal(mRandom);
      for (std::size_t item = 0; item < mKeys.size(); ++item) {
        if (!mSkips(mRandom))
          record[item] = answer(health + 0.15 * mNormal(mRandom), mSignedCategories[item]);
      }
    }
    return records;
  }

 private:
  static std::int8_t answer(double health, int signedCategories) {
    const int n = std::abs(signedCategories);
    const int rank = std::clamp(1 + static_cast<int>(health * n), 1, n);
    return static_cast<std::int8_t>(signedCategories > 0 ? rank : n + 1 - rank);
  }

  std::vector<std::string> mKeys;
  std::vector<int> mSignedCategories;
  std::mt19937_64 mRandom;
  std::normal_distribution<> mNormal;
  std::bernoulli_distribution mSkips{0.02};
};
