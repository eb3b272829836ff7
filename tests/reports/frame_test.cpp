/*
 * Checks the report classes through the pages they write. Each test adds records to a rig, which
 * pairs a report with a scratch folder, and then compares table rows or whole files. Records must
 * come first, since generating without any is an error. The tests cover failures halfway,
 * escaping, thresholds, the counting of answers and scores, and the locale.
 */
#include <cmath>

#include "reports/report_rig.hpp"

namespace surveyscore {
namespace {

using testing::HasSubstr;

TEST(ReportFrame, WritesNothingWithoutRecords) {
  KestovaRig rig;
  // An existing page must survive, so the check for records has to come before any file is opened
  // for writing.
  rig.folder.write("index.html", "earlier");
  const Error error = error_of([&] { rig.report.generate_reports(); });
  EXPECT_EQ(error.number(), 6U);
  EXPECT_THAT(error.what(), HasSubstr("no record was added"));
  EXPECT_EQ(rig.folder.read("index.html"), "earlier");
  EXPECT_TRUE(rig.report.satisfactory_data_quality());
}

TEST(ReportFrame, StopsAtTheFirstPageThatFails) {
  PellinRig rig;
  rig.add("1");
  // The template lacks the block that the summary needs, so the second page fails after the index
  // is written and before the third is begun.
  rig.folder.write("summary.tmpl", "${row_name}${column_data}");
  rig.folder.write("summary.html", "earlier");
  EXPECT_STREQ(error_of([&] { rig.report.generate_reports(); }).what(),
               "Block \"summary_column\" not defined in template.");
  EXPECT_TRUE(rig.folder.has("index.html"));
  EXPECT_EQ(rig.folder.read("summary.html"), "earlier");
  EXPECT_FALSE(rig.folder.has("mde.html"));
  // The index page had already judged the batch when the error came, and that verdict stays.
  EXPECT_FALSE(rig.report.satisfactory_data_quality());
}

TEST(ReportFrame, EscapesTheFileNameAlone) {
  PellinRig rig;
  rig.add("1");
  // The old template is read before it is overwritten, and the four variables go in front of it. A
  // variable pattern inside the title must come out as it is, not be filled in again.
  rig.folder.write("mde.tmpl", "${report_title}|${input_data_file}|${mde_used}|${norms_used}" +
                                   rig.folder.read("mde.tmpl"));
  rig.report.reportTitle("<b>${x}</b>");
  rig.report.inputFilename("<a href='x'>&\".csv");
  rig.report.estimationRule("&le;");
  rig.report.normsUsed("<i>");
  rig.report.generate_reports();
  EXPECT_THAT(
      rig.folder.read("mde.html"),
      testing::StartsWith("<b>${x}</b>|&lt;a href=&#39;x&#39;&gt;&amp;&quot;.csv|&le;|<i>"));
}

TEST(ReportFrame, JudgesUnroundedAndNeverForgetsAFailure) {
  PellinRig rig;
  // 57 full records and 43 empty ones make exactly 57 percent.
  rig.add("11111111", {}, 57);
  rig.add("", {}, 43);
  rig.report.dqiCompleteResponses(57);
  // These are set to 0 so that only the complete responses can decide the verdict.
  rig.report.dqiEstimableComplete(0);
  rig.report.dqiConvergentValidity(0);
  // Reaching the threshold exactly is enough.
  EXPECT_EQ(rig.row("Complete responses"), "57.0|57|YES");
  EXPECT_TRUE(rig.report.satisfactory_data_quality());
  EXPECT_THAT(rig.folder.read("index.html"),
              HasSubstr(">Data Quality Indicators appear to be satisfactory. <"));

  // The page shows this threshold as 57 too, but the comparison uses 57.01, so the row says NO.
  rig.report.dqiCompleteResponses(57.01);
  EXPECT_EQ(rig.row("Complete responses"), "57.0|57|NO");
  rig.report.dqiCompleteResponses(0);
  EXPECT_EQ(rig.row("Complete responses"), "57.0|0|YES");
  // The row passes again, yet the report remembers the earlier failure.
  EXPECT_FALSE(rig.report.satisfactory_data_quality());
  EXPECT_THAT(
      rig.folder.read("index.html"),
      HasSubstr(
          ">Warning: Data Quality Indicators suggest potential problems with your data.  Review "
          "this Data Quality Evaluation Report and check your data before rescoring. <"));
}

TEST(ReportFrame, GivesEachThresholdToItsIndicator) {
  KestovaRig longForm;
  longForm.add("1");
  longForm.report.dqiInRangeResponses(1);
  longForm.report.dqiConsistentResponses(2);
  longForm.report.dqiEstimableComplete(3);
  longForm.report.dqiInternalConsistency(4);
  longForm.report.dqiDiscriminantValidity(5);
  longForm.report.dqiScaleReliability(6);
  // The thresholds are all different, so two that were swapped would show.
  int threshold = 0;
  for (const char* label :
       {"Answers in range", "Consistent records", "Scores without estimation",
        "Item internal consistency", "Item discriminant validity", "Scale reliability"}) {
    EXPECT_THAT(longForm.row(label), HasSubstr('|' + std::to_string(++threshold) + '|'));
  }
  PellinRig shortForm;
  shortForm.add("1");
  shortForm.report.dqiEstimableWithMissing(7);
  EXPECT_EQ(shortForm.row("Scores with estimation"), "0.0|7");
}

TEST(AddRecord, TellsMissingFromOutOfRange) {
  PellinRig rig;
  for (const Variant& answer : {Variant(3), Variant("3"), Variant(-1), Variant(" -1.0"), Variant(),
                                Variant("03"), Variant(6), Variant::null(), Variant(true)}) {
    rig.add("", {{"PellinPF", answer}});
  }
  rig.add("");
  // Of 10 records 3 are missing, which is 30.0 percent. Of the 7 left 5 are out of range, which is
  // 71.4 percent, and the other 2 count as answer 3.
  EXPECT_EQ(rig.row("PellinPF"), "5|3|30.0|5|71.4|0|0|2|0|0|0");
  // Never answered, so nothing is left to divide by, and the share out of range is 0.0.
  EXPECT_EQ(rig.row("PellinRP"), "5|10|100.0|0|0.0|0|0|0|0|0|0");
}

TEST(AddRecord, RefusesAScoreThatIsNoNumberAndSkipsAnEmptyOne) {
  KestovaV2Rig rig;
  const auto answers = dictionary({{"PF01", 1}});
  for (const char* key : {"MCS", "RCI"}) {
    for (const Variant& score : {Variant("x"), Variant::null(), Variant(NAN), Variant(INFINITY)}) {
      const Error error = error_of([&] {
        // The PCS score is valid and comes with a bad one, to show that a refused record is not
        // counted in part.
        rig.report.add_record(*answers, *dictionary({{"PCS", 1}, {key, score}}));
      });
      EXPECT_EQ(error.number(), 13U);
      EXPECT_THAT(error.what(), HasSubstr(key));
    }
  }
  rig.report.add_record(*answers,
                        *dictionary({{"PF_NBS", "-1"}, {"PCS", {}}, {"MCS", "4.5"}, {"RCI", {}}}));
  // Only MCS counts: neither -1 nor an empty score does. The PCS values of the eight refused
  // records left no trace.
  EXPECT_EQ(rig.row("N", "summary.html"), "0|0|0|0|0|0|0|0|0|1");
  EXPECT_EQ(rig.row("PF01"), "3|0|0.0|1|0|0|0|0|0");
  EXPECT_EQ(rig.row("Consistent records"), "0.0|90|NO");
}

TEST(SummaryPage, TakesQuartilesAtOrAroundTheCut) {
  // Where the cut falls between two sorted scores their mean is taken, otherwise the score it
  // falls in: a quarter of four scores gives (10 + 20) / 2 = 15, a quarter of five gives the
  // second, 20. The deviation divides by n - 1, so 10 and 20 give 7.07, and a single score gives
  // 0.00.
  const std::pair<std::vector<double>, const char*> cases[] = {
      {{}, "NA NA NA NA NA "},
      {{42.5}, "42.50 42.50 42.50 42.50 0.00 "},
      {{20, 10}, "15.00 10.00 15.00 20.00 7.07 "},
      {{40, 10, 30, 20}, "25.00 15.00 25.00 35.00 12.91 "},
      {{50, 10, 40, 20, 30}, "30.00 20.00 30.00 40.00 15.81 "},
  };
  for (const auto& [scores, expected] : cases) {
    DunmoreRig rig;
    // A record without scores, so that the pages can be made even when the list is empty.
    rig.add("");
    for (const double score : scores) rig.report.add_record({}, *dictionary({{"PCS", score}}));
    std::string cells;
    for (const char* label : {"Mean", "25th Percentile", "50th Percentile (median)",
                              "75th Percentile", "Standard Deviation"}) {
      const std::string row = rig.row(label, "summary.html");
      cells += row.substr(0, row.find('|')) + ' ';
    }
    EXPECT_EQ(cells, expected);
  }
}

TEST(Pages, UseTheHostsSeparators) {
  // Must stay alive until the last row is read, as the pages are formatted under it.
  const NumericLocale comma("de_DE.UTF-8");
  DunmoreRig rig;
  rig.add("33 22 1 1 1 5 22 16", {}, 1234);
  // Counts in the item table are not grouped: 1234 here, but 1.234 on the third page.
  EXPECT_EQ(rig.row("PF02"), "3|0|0,0|0|0|1234|0|0|0");
  EXPECT_EQ(rig.row("Mean", "summary.html"), "56,58|60,76");
  EXPECT_EQ(rig.row("In the batch", "mde.html"), "1.234|1.234|1.234");
}

}  // namespace
}  // namespace surveyscore
