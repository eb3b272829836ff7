#pragma once

#include <surveyscore/export.h>
#include <surveyscore/dictionary.hpp>
#include <surveyscore/variant.hpp>

#include <cstdint>
#include <memory>
#include <span>

namespace surveyscore {

struct NormSet;
struct Summaries;

/// What the five scoring engines share. The road of one record:
///
///     engine.clear();
///     answers->Item("PF01", 3);  // and so on
///     engine.responses(answers);
///     int computed = engine.score();
///     Variant physical = engine.results()->Item("PCS");
///
/// Options take any value, and one that is not documented selects nothing. An engine serves one
/// thread at a time; separate engines share nothing.
class SURVEYSCORE_API Engine {
 public:
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  virtual ~Engine();

  /// Together these two select a stored norm set. A pair without one leaves the last in force.
  Integer recall_period() const { return mRecallPeriod; }
  void recall_period(Integer value);
  Integer NORMS() const { return mNormsOption; }
  void NORMS(Integer value);

  /// The answers that a scale needs: 0 all, 1 any one (and summaries are estimated), 2 half.
  /// Summaries estimated from seven scales fit one norm set only: `recall_period` 0, with `NORMS` 2
  /// in KestovaV2 and Dunmorev2 and 1 in Kestova. See "What will surprise a host" in the reference.
  Integer estim_rule() const { return mEstimRule; }
  void estim_rule(Integer value) { mEstimRule = value; }

  /// The engine's own scores: the same dictionary on every read, until a conversion replaces it.
  /// A score that cannot be computed is -1.
  std::shared_ptr<Dictionary> results() const { return mResults; }

  /// The answers, kept by reference. A null pointer raises error 13 and changes nothing.
  void responses(std::shared_ptr<Dictionary> answers);

  /// Empties the dictionary last given as `responses`, and resets `results` to its keys at -1.
  void clear();

  /// Scores the answers and tells how many scales and summaries it computed. An answer that is not
  /// valid counts as missing. A key that is not written keeps its value, so call `clear` first.
  /// After an error, what was written before it stays.
  virtual int score() = 0;

 protected:
  Engine(std::span<const Key> scoreKeys, Integer estimRule);

  /// Starts a conversion: puts an empty dictionary in place of `results`.
  Dictionary& replace_results();

  std::shared_ptr<Dictionary> mResponses;
  std::shared_ptr<Dictionary> mResults;

 private:
  /// Runs after each assignment to `NORMS` or `recall_period`.
  virtual void select_norms() {}

  std::span<const Key> mScoreKeys;
  Integer mRecallPeriod = 0;
  Integer mNormsOption = 0;
  Integer mEstimRule;
};

/// What the two versions of the 36-item survey add. Under an `estim_rule` outside 0..2, `score`
/// raises error 6 at a scale without any answer.
///
/// A conversion reads scores from `responses` and writes into a new `results`. A score that is
/// absent, Empty or out of range gives -1; one that is no number raises error 13, with the scales
/// before it written.
class SURVEYSCORE_API LongFormEngine : public Engine {
 public:
  /// 1 makes `score` write PCS_OBL and MCS_OBL too.
  Integer alt_component_rule() const { return mAltComponentRule; }
  void alt_component_rule(Integer value) { mAltComponentRule = value; }

 protected:
  explicit LongFormEngine(const NormSet& norms);

  const NormSet* mNorms;

 private:
  Integer mAltComponentRule = 0;
};

/// The 36-item survey, second version.
class SURVEYSCORE_API KestovaV2 final : public LongFormEngine {
 public:
  KestovaV2();

  /// True makes `score` report RP and RE at the levels of the first version. Summaries that are
  /// estimated from seven scales then rest on those levels too.
  bool v1_compat() const { return mV1Compat; }
  void v1_compat(bool value) { mV1Compat = value; }

  int score() override;
  /// Converts the 0-100 scores PF..MH into scores comparable with the first version.
  void v2_to_v1();
  /// The same from the norm-based scores PF_NBS..MH_NBS, under the norm set in force.
  void nbs_to_v1();

 private:
  void select_norms() override;

  bool mV1Compat = false;
};

/// The 36-item survey, first version. Its indices split answer 3 of VT02, MH01 and MH04 at random.
class SURVEYSCORE_API Kestova final : public LongFormEngine {
 public:
  Kestova();

  int score() override;
  /// Converts the 0-100 scores PF..MH into PF_NBS..MH_NBS, under the norm set in force.
  void v1_to_nbs();

 private:
  void select_norms() override;

  std::uint64_t mSeedings = 0;
};

/// The 12-item survey, second version.
class SURVEYSCORE_API Dunmorev2 final : public Engine {
 public:
  Dunmorev2();

  int score() override;

  /// When `answers` holds just one item of the pair, each of these adds the expected recoded value
  /// of the other. An answer out of range adds nothing; a text that is no number raises error 13.
  void pf_mde(Dictionary& answers) const;
  void rp_mde(Dictionary& answers) const;
  void re_mde(Dictionary& answers) const;
  void mh_mde(Dictionary& answers) const;

  /// The 0-100 score of the scale "PF".."MH", or the Integer -1 for too few answers. `answers`
  /// holds that scale's valid answers and nothing else, and gains the estimate of a missing one.
  /// Error 13 for an unknown scale or an answer that is no number; error 9 for one out of range.
  Variant transform2(Dictionary& answers, const Variant& scalename) const;

 private:
  void select_norms() override;

  const NormSet* mNorms;
};

/// The 12-item survey, first version: PCS, MCS and an index that splits answer 3 of VT02 and MH04
/// at random. `score` blanks every invalid answer but -1 in the host's dictionary, and moves it to
/// the end.
class SURVEYSCORE_API Dunmore final : public Engine {
 public:
  Dunmore();

  int score() override;

 private:
  void select_norms() override;

  const Summaries* mIntercepts = nullptr;
  std::uint64_t mSeedings = 0;
};

/// The 8-item survey. It has no norm sets: `NORMS` and `recall_period` are only stored.
class SURVEYSCORE_API Pellin final : public Engine {
 public:
  Pellin();

  int score() override;
};

}  // namespace surveyscore
