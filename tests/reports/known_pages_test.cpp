#include "reports/report_rig.hpp"

namespace surveyscore {
namespace {

/// The file holds "answers" lines, then the rows of figures of the three pages. Those were computed
/// by an independent model of our own: never refresh them from the library's own output.
template <typename SomeRig>
void check_pages(const std::string& name) {
  SomeRig rig;
  std::vector<std::string> expected;
  std::ifstream file(DATA_DIR "pages/" + name + ".txt");
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with("answers ")) {
      rig.add(line.substr(line.find(' ')));
    } else {
      expected.push_back(line);
    }
  }
  rig.report.generate_reports();
  std::vector<std::string> rows;
  for (const char* page : {"index.html", "summary.html", "mde.html"}) {
    std::ranges::copy(rows_of(rig.folder.read(page)), std::back_inserter(rows));
  }
  std::erase_if(rows, [](const std::string& row) { return row.find('|') == std::string::npos; });
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], expected[i]);
}

TEST(KnownPages, KestovaV2) { check_pages<KestovaV2Rig>("KestovaV2"); }
TEST(KnownPages, Kestova) { check_pages<KestovaRig>("Kestova"); }
TEST(KnownPages, Dunmorev2) { check_pages<Dunmorev2Rig>("Dunmorev2"); }
TEST(KnownPages, Dunmore) { check_pages<DunmoreRig>("Dunmore"); }
TEST(KnownPages, Pellin) { check_pages<PellinRig>("Pellin"); }

}  // namespace
}  // namespace surveyscore
