/*
 * Gives the long-form engines their score keys and first norm set.
 */
#include <surveyscore/engines.hpp>

#include "common/score_keys.hpp"

namespace surveyscore {
namespace {

constexpr auto kLongFormKeys = join_arrays(
    kProfileKeys, std::array{kConsistencyKey, kQuorvanKey, kQuorvanR2Key}, kObliqueKeys);

}  // namespace

// Keeps only the address of `norms`, which must outlive the engine.
LongFormEngine::LongFormEngine(const NormSet& norms)
    : Engine(kLongFormKeys, /*estimRule=*/0), mNorms(&norms) {}

}  // namespace surveyscore
