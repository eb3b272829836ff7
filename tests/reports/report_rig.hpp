#pragma once

#include <algorithm>

#include "support/scratch_folder.hpp"
#include "support/testing.hpp"

namespace surveyscore {

/// The table rows and list entries of a page, each as the texts of its cells with "|" between
/// them. Blank cells and small print are left out.
inline std::vector<std::string> rows_of(const std::string& html) {
  std::vector<std::string> rows(1);
  std::istringstream source(html.substr(html.find("<main>")));
  bool inCell = false;
  bool small = false;
  for (std::string text, tag; std::getline(source, text, '<') && std::getline(source, tag, '>');) {
    text.erase(0, text.find_first_not_of(" \n"));
    text.erase(text.find_last_not_of(" \n") + 1);
    if (inCell && !small && !text.empty())
      rows.back().append(rows.back().empty() ? "" : "|").append(text);
    tag = tag.substr(0, tag.find(' '));
    small = tag == "small";
    if (tag == "tr" || tag == "dl") inCell = true;
    if (tag == "/tr" || tag == "/dl") {
      inCell = false;
      rows.emplace_back();
    }
  }
  return rows;
}

/// An engine and its report under rule 1, with a scratch copy of the shipped templates.
template <typename SomeEngine, typename SomeReport>
struct Rig {
  Rig(const char* templates, const char* itemKeys) : items(itemKeys) {
    std::filesystem::copy(std::string(TEMPLATE_DIR) + templates, folder.path());
    report.templateDir(folder.path());
    report.saveDir(folder.path());
    engine.estim_rule(1);
    report.estim_rule(1);
  }

  /// Takes a record down the whole road.
  void add(const std::string& digits, const Entries& changes = {}, int times = 1) {
    engine.clear();
    const auto answers = form(items, digits, changes);
    engine.responses(answers);
    engine.score();
    for (int i = 0; i < times; ++i) report.add_record(*answers, *engine.results());
  }

  /// The rest of each row that starts with `label`, in the pages as they would be now.
  std::vector<std::string> rows(const std::string& label, const char* page = "index.html") {
    report.generate_reports();
    std::vector<std::string> found;
    for (const std::string& row : rows_of(folder.read(page))) {
      if (row.starts_with(label + '|')) found.push_back(row.substr(label.size() + 1));
    }
    return found;
  }

  std::string row(const std::string& label, const char* page = "index.html") {
    return rows(label, page).at(0);
  }

  ScratchFolder folder;
  SomeEngine engine;
  SomeReport report;
  const char* items;
};

struct KestovaV2Rig : Rig<KestovaV2, Kestovav2_Report> {
  KestovaV2Rig() : Rig("kestova", kKestovaItems) {}
};
struct KestovaRig : Rig<Kestova, Kestova_Report> {
  KestovaRig() : Rig("kestova", kKestovaItems) {}
};
struct Dunmorev2Rig : Rig<Dunmorev2, Dunmorev2_Report> {
  Dunmorev2Rig() : Rig("dunmorev2", kDunmoreItems) {}
};
struct DunmoreRig : Rig<Dunmore, Dunmore_Report> {
  DunmoreRig() : Rig("dunmore", kDunmoreItems) {}
};
struct PellinRig : Rig<Pellin, Pellin_Report> {
  PellinRig() : Rig("pellin", kPellinItems) {}
};

}  // namespace surveyscore
