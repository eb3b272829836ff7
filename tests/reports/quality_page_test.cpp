/*
 * Feeds small batches of records, with statistics that can be worked out by hand, to the report
 * rigs and compares rows of the generated pages. Each row lookup writes the pages again from what
 * was added so far, so a test may add records or change the report's rule between two checks.
 */
#include "reports/report_rig.hpp"

namespace surveyscore {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string kAllTwos(35, '2');
constexpr const char* kOftenMissing = "Missing in 5 percent of the records or more";

TEST(LongFormPage, ShowsOneRecordAsPerfectlyCorrelated) {
  KestovaV2Rig rig;
  rig.add(kAllTwos);
  EXPECT_THAT(rig.rows("RP01"), ElementsAre(_, "1.00|1.00*|1.00|1.00|1.00|1.00|1.00|1.00",
                                            "-1|**|-1|-1|-1|-1|-1|-1"));
  EXPECT_THAT(rig.rows("Vitality"), ElementsAre(_, "4|-999.000|-999.000"));
}

TEST(LongFormPage, MakesUpNoStatisticsForConstantColumns) {
  // Only GH02 varies. The second round adds 5 x 20,000 records, so that rounding in the running
  // sums would show if it passed for variance in a constant column.
  for (const int times : {1, 20'000}) {
    KestovaV2Rig rig;
    for (int answer = 1; answer <= 5; ++answer) rig.add(kAllTwos, {{"GH02", answer}}, times);
    EXPECT_THAT(rig.rows("Bodily Pain"), ElementsAre(_, "2|-999.000|-999.000"));
    EXPECT_THAT(rig.rows("General Health"), ElementsAre(_, "5|0.000|-999.000"));
    EXPECT_EQ(rig.rows("BP01").at(1), "0.00|0.00|0.00*|0.00|0.00|0.00|0.00|0.00");
    EXPECT_EQ(rig.rows("GH02").at(1), "0.00|0.00|0.00|0.00*|0.00|0.00|0.00|0.00");
  }
}

TEST(LongFormPage, AdmitsRecordsByTheRule) {
  KestovaV2Rig rig;
  rig.report.estim_rule(0);
  // Recoded, SF01 is 1, 2, 3 against 1, 3, 2: r = 1/2, and alpha = 2 (1 - 2/3).
  rig.add(kAllTwos, {{"SF01", 5}, {"SF02", 1}});
  rig.add(kAllTwos, {{"SF01", 4}, {"SF02", 3}});
  // Without PF01 this record counts under rule 0 for the alpha of SF but not for the correlations.
  // The two records left pair 1, 2 with 1, 3, hence 1.00; rule 2 lets it in and gives 0.50.
  rig.add(kAllTwos, {{"SF01", 3}, {"SF02", 2}, {"PF01", -1}});
  rig.add("", {{"SF01", 1}, {"SF02", 1}});  // Without all eight scores, it enters neither.
  EXPECT_THAT(rig.rows("Social Functioning"), ElementsAre(_, "2|0.667|0.500"));
  EXPECT_THAT(rig.rows("SF01").at(1), HasSubstr("|1.00*"));
  rig.report.estim_rule(2);
  EXPECT_THAT(rig.rows("SF01").at(1), HasSubstr("|0.50*"));
  rig.report.estim_rule(3);
  EXPECT_THAT(rig.rows("SF01"), ElementsAre(_, HasSubstr("|0.00*"), "NA|NA|NA|NA|NA|**|NA|NA"));
  EXPECT_EQ(rig.row("Item discriminant validity"), "0.0|80|NO");
  EXPECT_EQ(rig.row("No closer to its own scale than to some other"), "NONE");
}

TEST(LongFormPage, CountsHtOnceAnyoneAnswersIt) {
  KestovaV2Rig rig;
  rig.add(kAllTwos, {}, 19);
  rig.add(kAllTwos, {{"PF03", -1}});
  EXPECT_EQ(rig.row("Complete responses"), "99.9|90|YES");
  EXPECT_EQ(rig.row(kOftenMissing), "PF03");
  // Reading the folder does not write the pages, so this sees what the row() call before it
  // generated.
  EXPECT_THAT(rig.folder.read("index.html"),
              HasSubstr("This calculation does not include the Health Transition (HT) item."));
  // The 9 is no complete response either: 756 less PF03 once, HT 20 times and this 9 is 734. PF03
  // is now missing in 1 of 21 records, 4.8 percent, and leaves the list.
  rig.add(kAllTwos + "9");
  EXPECT_EQ(rig.row("Complete responses"), "97.1|90|YES");  // 734 of 21 x 36.
  EXPECT_EQ(rig.row(kOftenMissing), "HT");
  EXPECT_EQ(rig.row("Out of range in 5 percent of its answers or more"), "HT");
  EXPECT_THAT(rig.folder.read("index.html"),
              HasSubstr("This evaluation includes the Health Transition (HT) item."));
}

TEST(ShortFormPage, ComparesAnUndefinedCorrelationAsItsMarker) {
  Dunmorev2Rig rig;
  for (int answer = 1; answer <= 3; ++answer) {
    const auto answers = dictionary({{"PF02", answer}, {"SF02", answer}, {"RE02", 2}});
    for (int i = 0; i < 7; ++i)
      rig.report.add_record(*answers, *dictionary({{"PCS", 45.1}, {"MCS", 60 - answer}}));
  }
  EXPECT_THAT(rig.rows("PF02"), ElementsAre(_, "NA|-1.00"));
  EXPECT_THAT(rig.rows("RE02"), ElementsAre(_, "NA|NA"));
  EXPECT_THAT(rig.rows("PF04"), ElementsAre(_, "0.00|0.00"));
  // The undefined own correlation of PF02 loses even to -1.00. RE02 has NA on both sides, a tie,
  // and is not listed.
  EXPECT_EQ(rig.row("Closer to the other summary than to its own"), "PF02");
  EXPECT_EQ(rig.row("Convergent validity"), "0.0|100|NO");
  EXPECT_EQ(rig.row("Vitality"), "21|100.0|0|NA");
}

TEST(DunmoreRoad, ShowsASkippedAnswerAsMissingAndANineAsOutOfRange) {
  DunmoreRig rig;
  // The engine turns the 9 into an empty value before the report gets the record, so the report
  // must count an empty value as out of range and an absent key as missing.
  rig.add("3. 22 1 9 1 5 22 16");
  EXPECT_EQ(rig.row("Physical Functioning"), "1|50.0|0|0.0");
  EXPECT_EQ(rig.row("General Health"), "0|0.0|1|100.0");
}

TEST(DunmoreRoad, CountsAsEstimableWhatTheEngineScores) {
  DunmoreRig rig;
  for (const char* digits : {"33 22 1 1 1 5 22 16", "3. .2 . 1 1 5 22 16", "33 .. 1 1 1 5 22 16",
                             ".. 22 1 1 1 5 22 16"}) {
    rig.add(digits);
  }
  EXPECT_EQ(rig.row("With estimation", "mde.html"), "2|2|2");
  EXPECT_EQ(rig.row("N", "summary.html"), "2|2");
}

}  // namespace
}  // namespace surveyscore
