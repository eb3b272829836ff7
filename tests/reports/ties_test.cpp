#include "reports/report_rig.hpp"

// Each batch has a statistic exactly on a boundary, which its running sums miss by a few bits.

namespace surveyscore {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A record for each string of digits, which answer `items`; every other answer is 2.
void add_records(auto& rig, const char* items, std::initializer_list<const char*> records,
                 int times = 1) {
  for (const char* digits : records) {
    const auto changes = form(items, digits);
    rig.add(std::string(35, '2'), Entries(changes->begin(), changes->end()), times);
  }
}

std::string scaling_mark(auto& rig, const char* item, int column) {
  std::istringstream cells(rig.rows(item).at(2));
  std::string cell;
  for (int i = 0; i <= column; ++i) std::getline(cells, cell, '|');
  return cell;
}

TEST(Ties, EqualSummaryCorrelationsPass) {
  PellinRig rig;
  rig.add("11111111");
  rig.add("22222222");
  EXPECT_EQ(rig.row("Discriminant validity"), "100.0|100|YES");
  EXPECT_TRUE(rig.report.satisfactory_data_quality());
}

TEST(Ties, ASummaryCorrelationOfThreeTenthsPasses) {
  Dunmorev2Rig rig;
  // The deviations are 2, 1, -1, -2 against 2, -2, 1, -1: r = 3 / 10.
  for (const auto& [answer, score] : {std::pair{5, 45.1}, {4, 41.1}, {2, 44.1}, {1, 42.1}})
    rig.report.add_record(*dictionary({{"RP02", answer}}), *dictionary({{"PCS", score}}));
  EXPECT_THAT(rig.row("Correlation with its own summary below 0.30, or NA"),
              Not(HasSubstr("RP02")));
}

TEST(Ties, AnOwnCorrelationOfFourTenthsPasses) {
  KestovaV2Rig rig;
  add_records(rig, "SF01 SF02", {"12", "51", "51", "52", "33", "31"});  // r = 8 / sqrt(40 x 10).
  EXPECT_THAT(rig.row("Correlation with its own scale below 0.40"), Not(HasSubstr("SF")));
}

TEST(Ties, AScalingBoundaryTakesItsOwnMark) {
  constexpr int kBP = 2, kSF = 5, kRE = 6;
  KestovaV2Rig equal;  // 1 against 1.
  add_records(equal, "RP01 RP02 RP03 RP04 BP01 BP02", {"1211 63", "1355 21"});
  EXPECT_EQ(scaling_mark(equal, "RP02", kBP), "-1");

  // Four records have a standard error of 1/2.
  KestovaRig twoAbove;  // 0 against -1.
  add_records(twoAbove, "SF01 SF02 RE01 RE02 RE03", {"24 221", "12 211", "21 212", "13 112"});
  EXPECT_EQ(scaling_mark(twoAbove, "SF01", kRE), "2");
  KestovaRig oneBelow;  // -1/3 against 1/6.
  add_records(oneBelow, "VT01 VT02 VT03 VT04 SF01 SF02",
              {"6145 42", "5656 31", "4316 23", "5333 21"});
  EXPECT_EQ(scaling_mark(oneBelow, "VT04", kSF), "-1");
}

TEST(Ties, AnAlphaOfSevenTenthsIsReliable) {
  KestovaV2Rig rig;
  add_records(rig, "SF01 SF02", {"51", "51", "53", "44", "44"});  // 2 (1 - (1.2 + 9.2) / 16).
  EXPECT_THAT(rig.rows("Social Functioning"), ElementsAre(_, "2|0.700|0.538"));
  EXPECT_THAT(rig.row("Scales with an alpha below 0.70, or without one"), Not(HasSubstr("SF")));
}

TEST(Ties, AnAlphaOfZeroHasNoAverage) {
  KestovaV2Rig rig;
  add_records(rig, "SF01 SF02", {"51", "53", "42"});  // The covariance is 0.
  EXPECT_THAT(rig.rows("Social Functioning"), ElementsAre(_, "2|0.000|-999.000"));

  KestovaV2Rig large;  // GH02 alone varies, and barely, beside a GH01 that is worth 4.4.
  add_records(large, "GH02", {"3"});
  add_records(large, "GH02", {"2"}, 2999);
  EXPECT_THAT(large.rows("General Health"), ElementsAre(_, "5|0.000|-999.000"));
}

}  // namespace
}  // namespace surveyscore
