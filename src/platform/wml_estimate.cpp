#include "platform/wml_estimate.hpp"

#include <surveyscore/error.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace surveyscore {
namespace {

constexpr double kTolerance = 1e-9;
constexpr int kMostSteps = 100;  // Bisection alone would need 35 from a bracket of 20.
constexpr std::size_t kMostThresholds = 64;

/// The first four cumulants of a score. Each is the derivative in theta of the one before.
struct Cumulants {
  double mean = 0;
  double variance = 0;
  double third = 0;
  double fourth = 0;

  void add(const Cumulants& item, double slope) {
    const double square = slope * slope;
    mean += slope * item.mean;
    variance += square * item.variance;
    third += square * slope * item.third;
    fourth += square * square * item.fourth;
  }
};

/// Category k weighs `growth` x `ease[k - 1]` times as much as category k - 1.
Cumulants category_cumulants(double growth, const double* ease, int categories) {
  double weight = 1;
  double total = 1;
  std::array<double, 4> moments{};
  for (int k = 1; k < categories; ++k) {
    weight *= growth * ease[k - 1];
    total += weight;
    moments[0] += weight * k;
    moments[1] += weight * (k * k);
    moments[2] += weight * (k * k * k);
    moments[3] += weight * (k * k * k * k);
  }
  const double share = 1 / total;
  const double mean = moments[0] * share;
  const double m2 = moments[1] * share;
  const double m3 = moments[2] * share;
  const double variance = m2 - mean * mean;
  const double third = m3 - mean * (3 * variance + mean * mean);
  const double fourth = moments[3] * share - mean * m3 - 3 * (m2 * variance + mean * third);
  return {mean, variance, third, fourth};
}

/// r - E + J / (2 I) as a function of theta: positive below the estimate, negative above it.
class WarmEquation {
 public:
  struct Point {
    double value;
    double derivative;
  };

  WarmEquation(const std::int32_t* answers, const std::int32_t* categoryCounts,
               const double* slopes, const double* thresholds, std::int32_t n)
      : mCategoryCounts(categoryCounts), mSlopes(slopes), mItemCount(n) {
    std::size_t steps = 0;
    double thresholdSum = 0;
    double answerSum = 0;
    for (int i = 0; i < n; ++i) {
      mRawScore += slopes[i] * answers[i];
      answerSum += answers[i];
      for (int k = 1; k < categoryCounts[i]; ++k, ++steps) {
        if (steps == kMostThresholds) throw Error(Error::kInvalidArgument, "Too many thresholds.");
        mEase[steps] = std::exp(-slopes[i] * thresholds[steps]);
        thresholdSum += thresholds[steps];
      }
    }
    const auto highestSum = static_cast<double>(steps);
    mFirstGuess =
        thresholdSum / highestSum + std::log((answerSum + 0.5) / (highestSum - answerSum + 0.5));
  }

  /// The root as it would be with all thresholds at their mean.
  double first_guess() const { return mFirstGuess; }

  Point at(double theta) const {
    Cumulants sum;
    const double* ease = mEase.data();
    double growth = 0;
    for (int i = 0; i < mItemCount; ++i) {
      if (i == 0 || mSlopes[i] != mSlopes[i - 1]) growth = std::exp(mSlopes[i] * theta);
      sum.add(category_cumulants(growth, ease, mCategoryCounts[i]), mSlopes[i]);
      ease += mCategoryCounts[i] - 1;
    }
    const double skew = sum.third / sum.variance;
    return {mRawScore - sum.mean + skew / 2,
            -sum.variance + (sum.fourth / sum.variance - skew * skew) / 2};
  }

 private:
  const std::int32_t* mCategoryCounts;
  const double* mSlopes;
  std::int32_t mItemCount;
  std::array<double, kMostThresholds> mEase;  // exp(-slope x threshold), the same at every theta.
  double mRawScore = 0;
  double mFirstGuess;
};

/// Newton's method inside a bracket; a step that would leave it gives way to bisection.
double find_root(const WarmEquation& equation, double low, double high) {
  double theta = std::clamp(equation.first_guess(), low, high);
  for (int step = 0; step < kMostSteps && high - low > kTolerance; ++step) {
    const auto [value, derivative] = equation.at(theta);
    (value > 0 ? low : high) = theta;
    const double next = theta - value / derivative;
    if (std::abs(next - theta) < kTolerance) return next;
    theta = low < next && next < high ? next : (low + high) / 2;
  }
  return theta;
}

}  // namespace

double wml_estimate(double lowest, double highest, std::uint32_t /*reserved1*/,
                    std::uint32_t /*reserved2*/, const std::int32_t* answers,
                    const std::int32_t* categoryCounts, const double* slopes,
                    const double* thresholds, std::int32_t n) {
  return find_root(WarmEquation(answers, categoryCounts, slopes, thresholds, n), lowest, highest);
}

}  // namespace surveyscore
