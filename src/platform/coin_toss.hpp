#pragma once

#include <cstdint>

namespace surveyscore {

/// A generator small enough to seed for every record: SplitMix64 (Steele, Lea and Flood, 2014).
class CoinToss {
 public:
  /// `count` differs from one seeding to the next, so the draws do even while the clock stands.
  CoinToss(std::uint64_t clockTicks, std::uint64_t count);

  /// Seeds from the system clock, and advances the engine's count of seedings.
  static CoinToss from_clock(std::uint64_t& count);

  /// The next number, uniform in [0, 1).
  double draw();

 private:
  std::uint64_t mState;
};

}  // namespace surveyscore
