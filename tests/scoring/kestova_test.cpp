/*
 * Checks the long-form engines from single scales up to the summaries, the latent trait score of
 * PF and the consistency index. Scale tests go through score_of, which scores one record on a new
 * engine. The latent trait tests call estimate_theta directly and compare it with known values and
 * with an equation worked out here, independently of the library's own solution.
 */
#include <bit>
#include <cmath>

#include "common/estimate_theta.hpp"
#include "scoring/kestova/kestova_tables.hpp"
#include "support/testing.hpp"

namespace surveyscore {
namespace {

template <typename SomeEngine = KestovaV2>
Variant score_of(const char* key, const std::shared_ptr<Dictionary>& answers, Integer rule = 1) {
  SomeEngine engine;
  engine.estim_rule(rule);
  engine.responses(answers);
  engine.score();
  return engine.results()->Item(key);
}

// What BP02 is worth depends on BP01. Beside a BP01 of 1, worth 6, a 2 is worth 4: (6 + 4 - 2) /
// 10 = 80 percent. Beside a BP01 of 6, worth 1, a 1 is worth only 5: (1 + 5 - 2) / 10 = 40
// percent.
TEST(KestovaScales, ValueBp02ByBp01) {
  const std::pair<Entries, double> cases[] = {
      {{{"BP01", 1}, {"BP02", "1"}}, 100},
      {{{"BP01", 1}, {"BP02", 2}}, 80},
      {{{"BP01", 6}, {"BP02", 1}}, 40},
      {{{"BP01", "03"}, {"BP02", 2}}, 75},
      {{{"BP01", 0.9999999999999999}, {"BP02", Variant::null()}}, 100},
  };
  for (const auto& [answers, score] : cases)
    EXPECT_EQ(score_of("BP", dictionary(answers)), Variant(score));
}

// Two of five GH answers are too few and three are enough: 2, 4 and 3 average 3, and (3 - 1) / 4
// is 50 percent. For SF one of two will do.
TEST(KestovaScales, NeedHalfTheItemsUnderRule2) {
  EXPECT_EQ(score_of("GH", dictionary({{"GH02", 2}, {"GH04", 4}}), 2), Variant(-1));
  EXPECT_EQ(score_of("GH", dictionary({{"GH02", 2}, {"GH04", 4}, {"GH05", 3}}), 2), Variant(50.0));
  EXPECT_EQ(score_of("SF", dictionary({{"SF02", 4}}), 2), Variant(75.0));
}

// PF has an answer and is written with its norm-based score. RP comes next, has none, and raises
// the error; what was written before it stays.
TEST(KestovaScales, OverflowWithoutAnswersUnderAnUnknownRule) {
  Kestova engine;
  engine.estim_rule(3);
  engine.responses(dictionary({{"PF01", 3}, {"BP01", 1}}));
  EXPECT_ERROR(6, engine.score());
  EXPECT_EQ(keys_of(*engine.results()), "PF PF_NBS");
}

// VT is unanswered: it gets a key of its own, but there is no VT_NBS.
TEST(KestovaScales, AreWrittenInOrderWithoutClear) {
  KestovaV2 engine;
  engine.estim_rule(1);
  engine.responses(form(kKestovaItems, "2222222222 2222 22 22222 .... 22 222 22222"));
  EXPECT_EQ(engine.score(), 9);
  EXPECT_EQ(keys_of(*engine.results()),
            "PF_NBS PF RP RP_NBS BP BP_NBS GH GH_NBS VT SF SF_NBS RE RE_NBS MH MH_NBS PCS MCS RCI "
            "Quorvan Quorvan_R2");
}

// 62.5 lies between the cuts 59.375 and 71.875 and becomes 50; an RE of 50 lies above 45.8333 and
// becomes 33.3333. MCS is built on these, while RP_NBS still starts from 62.5.
TEST(KestovaScales, CollapseUnderV1CompatForTheEstimatesButNotTheNorms) {
  KestovaV2 engine;
  engine.estim_rule(1);
  engine.v1_compat(true);
  // PF is missing, RP is 62.5, RE is 50 and the others are 0.
  engine.responses(form(kKestovaItems, ".......... 3344 65 51515 5511 51 333 11515"));
  EXPECT_EQ(engine.score(), 8);
  const Dictionary& results = *engine.results();
  EXPECT_EQ(results.Item("RP"), Variant(50.0));
  EXPECT_EQ(results.Item("RE"), Variant(33.3333));
  EXPECT_EQ(results.Item("RP_NBS"), Variant((62.5 - 82.50964) / 25.52028 * 10 + 50));
  EXPECT_EQ(results.Item("MCS"), Variant(12.61717 + 50 * -0.0600824 + 33.3333 * 0.1358415));
}

/// `n` answers of 0..2 that add up to `sum`.
std::vector<std::int32_t> categories_with_sum(int n, int sum) {
  std::vector<std::int32_t> categories;
  // Fills the first items up with 2: three answers with the sum 3 are 2, 1, 0.
  for (int i = 0; i < n; ++i) categories.push_back(std::clamp(sum - 2 * i, 0, 2));
  return categories;
}

// Each item has three categories, two thresholds and a slope of 1. With equal slopes the estimate
// depends on the sum alone, so one pattern of answers for each sum is enough.
double theta_of(const std::vector<double>& thresholds, int sum) {
  const std::size_t n = thresholds.size() / 2;
  return estimate_theta(categories_with_sum(static_cast<int>(n), sum), std::vector(n, 3),
                        std::vector(n, 1.0), thresholds, static_cast<std::int32_t>(n));
}

/// A bit for each item.
std::vector<double> thresholds_of(unsigned items) {
  std::vector<double> thresholds;
  for (const auto& pair : kestova::mPfThresholds) {
    // The lowest bit stands for the first item: 5 picks the first and the third, 1023 all ten.
    if ((items & 1) != 0) thresholds.insert(thresholds.end(), pair.begin(), pair.end());
    items >>= 1;
  }
  return thresholds;
}

/// r - E + J / (2 I), straight from the definitions.
double warm_equation(const std::vector<double>& thresholds, int sum, double theta) {
  double e = 0, i = 0, j = 0;
  for (std::size_t t = 0; t < thresholds.size(); t += 2) {
    // The weights of the answers 0, 1 and 2; divided by their total they are probabilities.
    const double weights[] = {1, std::exp(theta - thresholds[t]),
                              std::exp(2 * theta - thresholds[t] - thresholds[t + 1])};
    const double total = weights[0] + weights[1] + weights[2];
    const double mean = (weights[1] + 2 * weights[2]) / total;
    e += mean;
    for (int k = 0; k < 3; ++k) {
      i += std::pow(k - mean, 2) * weights[k] / total;
      j += std::pow(k - mean, 3) * weights[k] / total;
    }
  }
  return sum - e + j / (2 * i);
}

TEST(LatentTrait, LandsOnTheKnotsWithAllItemsAnswered) {
  const double knots[] = {-7.821, -6.56,  -5.887, -5.386, -4.966, -4.592, -4.246,
                          -3.918, -3.601, -3.291, -2.984, -2.676, -2.362, -2.038,
                          -1.696, -1.329, -0.921, -0.446, 0.161,  1.07,   2.721};
  // Ten items give 21 sums, one for each knot. The knots have only three decimals, so the
  // tolerance has to exceed their rounding.
  for (int sum = 0; sum <= 20; ++sum)
    EXPECT_NEAR(theta_of(thresholds_of(1023), sum), knots[sum], 0.0015);
  EXPECT_NEAR(score_of("PF", form(kKestovaItems, "3333333333")).number(), 99.996, 0.0005);
}

// The equation is positive below its root and negative above, so the two signs pin the estimate
// down to 1e-9. That is done for 1023 subsets and 11,263 sums in total; ASSERT stops at the first
// failure.
TEST(LatentTrait, FindsTheRootForEverySubsetAndSum) {
  for (unsigned items = 1; items < 1024; ++items) {
    const auto thresholds = thresholds_of(items);
    for (int sum = 0; sum <= 2 * std::popcount(items); ++sum) {
      const double theta = theta_of(thresholds, sum);
      ASSERT_GT(warm_equation(thresholds, sum, theta - 1e-9), 0) << items << ' ' << sum;
      ASSERT_LT(warm_equation(thresholds, sum, theta + 1e-9), 0) << items << ' ' << sum;
    }
  }
}

TEST(ConsistencyIndex, CountsContradictingPairs) {
  const std::pair<Entries, int> cases[] = {
      {{{"PF09", 1}, {"PF01", "02"}}, -1},
      {{{"PF09", 1}, {"PF01", "02"}, {"SF01", 3}, {"SF02", 3}}, 1},
      {{{"PF09", 2}, {"PF01", 3}, {"MH03", "text"}, {"MH01", 1}}, 0},
      {{{"GH01", 1}, {"GH05", 1}, {"BP01", 6}, {"BP02", 5}}, 0},
      {{{"GH01", 1}, {"GH05", 5}, {"BP01", 1}, {"BP02", 5}, {"MH03", 5}, {"MH01", 5}}, 3},
  };
  for (const auto& [answers, count] : cases)
    EXPECT_EQ(score_of("RCI", dictionary(answers)), Variant(count));
  EXPECT_EQ(score_of("RCI", form(kKestovaItems, "23.2..3.11 .... 61 5...1 1111 55 ... 1.111")),
            Variant(15));
  // In KestovaV2 the answers 5 and 5 to this pair contradict each other, as in the last case
  // above. In Kestova it takes 6 and 6.
  EXPECT_EQ(score_of<Kestova>("RCI", dictionary({{"MH03", 5}, {"MH01", 5}})), Variant(0));
  EXPECT_EQ(score_of<Kestova>("RCI", dictionary({{"MH03", 6}, {"MH01", 6}})), Variant(1));
}

}  // namespace
}  // namespace surveyscore
