#include "platform/coin_toss.hpp"

#include <array>

#include "support/testing.hpp"

namespace surveyscore {
namespace {

TEST(CoinToss, IsFairAndIndependentWhileTheClockStands) {
  // Both draws of a record and the first of the next: eight outcomes, each 5000 +- 66 times.
  std::array<int, 8> outcomes{};
  for (std::uint64_t count = 0; count < 80'000; count += 2) {
    CoinToss coin(1'000'000, count);
    std::size_t outcome = 0;
    for (const double draw : {coin.draw(), coin.draw(), CoinToss(1'000'000, count + 1).draw()}) {
      ASSERT_TRUE(draw >= 0 && draw < 1);
      outcome = 2 * outcome + (draw < 0.5 ? 0 : 1);
    }
    ++outcomes[outcome];
  }
  for (const int times : outcomes) EXPECT_NEAR(times, 5000, 300);
}

}  // namespace
}  // namespace surveyscore
