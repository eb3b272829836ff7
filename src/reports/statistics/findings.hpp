#pragma once

#include <surveyscore/dictionary.hpp>

#include <vector>

#include "reports/batch/share.hpp"

namespace surveyscore {

/// What one criterion found, applied to each item or scale in turn.
struct Findings {
  Share passes;
  std::vector<Key> failures;

  void record(const Key& key, bool passed) {
    passes.count(passed);
    if (!passed) failures.push_back(key);
  }
};

}  // namespace surveyscore
