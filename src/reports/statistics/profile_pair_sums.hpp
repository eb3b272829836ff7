#pragma once

#include <algorithm>

#include "common/scales.hpp"
#include "reports/statistics/correlation.hpp"

namespace surveyscore {

/// The PairSums of one item against all eight scale scores. A record takes 35 of these, the
/// costliest step of its road; with each kind of sum in an array, they go in vector instructions.
class ProfilePairSums {
 public:
  /// `y` comes by value, which tells the compiler that no sum overlaps it.
  void add(double x, const PerScale<double> y) {
    ++mPairCount;
    mX.add(x);
#pragma GCC unroll 4  // Unrolled whole, it would not be vectorised.
    for (std::size_t s = 0; s < kScaleCount; ++s) {
      mSumXY[s] += x * y[s];
      mSumY[s] += y[s];
      mSumY2[s] += y[s] * y[s];
    }
    // A score that has varied stays so, and most have after a few records.
    if (!mAnyYConstant) return;
    for (const Scale s : kScales) mSpreadY[s].add(y[s]);
    mAnyYConstant = std::ranges::any_of(mSpreadY, &Spread::is_constant);
  }

  PairSums against(Scale s) const {
    return {mPairCount, mX, {mSumY[s], mSumY2[s], mSpreadY[s]}, mSumXY[s]};
  }

 private:
  PerScale<double> mSumXY{};
  PerScale<double> mSumY{};
  PerScale<double> mSumY2{};
  ColumnSums mX;
  Count mPairCount = 0;
  bool mAnyYConstant = true;
  PerScale<Spread> mSpreadY{};
};

}  // namespace surveyscore
