/*
 * Holds what the engines share: the response and result dictionaries, the score keys and the
 * options that pick a norm set. Either option setter stores its value before calling
 * `select_norms`, which reads the stored options.
 */
#include <surveyscore/engines.hpp>
#include <surveyscore/error.hpp>

#include <utility>

#include "common/score_keys.hpp"

namespace surveyscore {

Engine::Engine(std::span<const Key> scoreKeys, Integer estimRule)
    : mResponses(std::make_shared<Dictionary>()),
      mResults(std::make_shared<Dictionary>()),
      mScoreKeys(scoreKeys),
      mEstimRule(estimRule) {}

Engine::~Engine() = default;

void Engine::recall_period(Integer value) {
  mRecallPeriod = value;
  select_norms();
}

void Engine::NORMS(Integer value) {
  mNormsOption = value;
  select_norms();
}

void Engine::responses(std::shared_ptr<Dictionary> answers) {
  if (!answers) throw Error(Error::kTypeMismatch, "Type mismatch: responses needs a dictionary.");
  mResponses = std::move(answers);
}

void Engine::clear() {
  // This may be the host's own dictionary, handed over through `responses`; it is emptied all the
  // same.
  mResponses->RemoveAll();
  mResults->RemoveAll();
  const Variant missing = kMissing;
  for (const Key& key : mScoreKeys) mResults->Add(key, missing);
}

Dictionary& Engine::replace_results() {
  // Whoever still holds the old results keeps them unchanged.
  mResults = std::make_shared<Dictionary>();
  return *mResults;
}

}  // namespace surveyscore
