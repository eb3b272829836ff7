#include "platform/coin_toss.hpp"

#include <chrono>

namespace surveyscore {
namespace {

constexpr std::uint64_t kStep = 0x9e3779b97f4a7c15;

std::uint64_t mix(std::uint64_t bits) {
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

}  // namespace

CoinToss::CoinToss(std::uint64_t clockTicks, std::uint64_t count)
    : mState(mix(mix(clockTicks) + count * kStep)) {}

CoinToss CoinToss::from_clock(std::uint64_t& count) {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  return {static_cast<std::uint64_t>(ticks), count++};
}

double CoinToss::draw() {
  mState += kStep;
  return static_cast<double>(mix(mState) >> 11) * 0x1p-53;
}

}  // namespace surveyscore
