// Scores a file of answers, and writes scores.csv and the three pages.

#include <surveyscore/surveyscore.hpp>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>

#include "csv.hpp"

namespace {

using namespace surveyscore;

// All that depends on the chosen survey. The rest of the program works through the two base
// classes and never asks which survey it has.
struct Survey {
  std::unique_ptr<Engine> engine;
  std::unique_ptr<Report> report;
  std::string templates;
  Row itemKeys;
  /// The set that the summaries from seven scales fit. Dunmore's is 0, on whose intercepts
  /// estim_rule 1 computes whatever is chosen, and Pellin has none.
  std::optional<Integer> norms;
};

// The values are listed in the order of the fields of `Survey`, which has no constructor to match
// them by name.
template <typename SomeEngine, typename SomeReport>
Survey make_survey(const char* templates, const Row& itemKeys, std::optional<Integer> norms) {
  return {std::make_unique<SomeEngine>(), std::make_unique<SomeReport>(), templates, itemKeys,
          norms};
}

// Names must match exactly, case included. The order of the item keys does not matter, since
// columns are found by name.
Survey survey_named(const std::string& name) {
  const Row items36 = {"PF01", "PF02", "PF03", "PF04", "PF05", "PF06", "PF07", "PF08", "PF09",
                       "PF10", "RP01", "RP02", "RP03", "RP04", "BP01", "BP02", "GH01", "GH02",
                       "GH03", "GH04", "GH05", "VT01", "VT02", "VT03", "VT04", "SF01", "SF02",
                       "RE01", "RE02", "RE03", "MH01", "MH02", "MH03", "MH04", "MH05", "HT"};
  const Row items12 = {"PF02", "PF04", "RP02", "RP03", "BP02", "GH01",
                       "VT02", "SF02", "RE02", "RE03", "MH03", "MH04"};
  const Row items8 = {"PellinPF", "PellinRP", "PellinBP", "PellinGH",
                      "PellinVT", "PellinSF", "PellinRE", "PellinMH"};
  if (name == "KestovaV2") return make_survey<KestovaV2, Kestovav2_Report>("kestova/", items36, 2);
  if (name == "Kestova") return make_survey<Kestova, Kestova_Report>("kestova/", items36, 1);
  if (name == "Dunmorev2")
    return make_survey<Dunmorev2, Dunmorev2_Report>("dunmorev2/", items12, 2);
  if (name == "Dunmore") return make_survey<Dunmore, Dunmore_Report>("dunmore/", items12, 0);
  if (name == "Pellin") return make_survey<Pellin, Pellin_Report>("pellin/", items8, std::nullopt);
  throw std::runtime_error("unknown survey \"" + name +
                           "\": choose KestovaV2, Kestova, Dunmorev2, Dunmore or Pellin");
}

// Strips spaces only, not tabs. For " 3 " the first and last other character are both at 1, so the
// length is 1 + 1 - 1 = 1 and "3" remains.
std::string trimmed(const std::string& field) {
  const std::size_t first = field.find_first_not_of(' ');
  return first == std::string::npos ? ""
                                    : field.substr(first, field.find_last_not_of(' ') + 1 - first);
}

/// The item key of each column, or "" for a column that is only carried along.
Row item_columns(const Row& header, const Survey& survey, const CsvReader& csv) {
  Row items;
  for (const std::string& field : header) {
    const std::string name = trimmed(field);
    const bool isItem = std::ranges::count(survey.itemKeys, name) > 0;
    // Only item keys must be unique, as a second column would overwrite the answers of the first.
    // Columns that are carried along may share a name.
    if (isItem && std::ranges::count(items, name) > 0)
      csv.fail("the header has " + name + " twice");
    items.push_back(isItem ? name : "");
  }
  // An empty file ends up here too: its header has no fields, and `all_of` is true of an empty
  // list.
  if (std::ranges::all_of(items, &std::string::empty))
    csv.fail("the header has no item key of this survey among its comma-separated fields");
  return items;
}

// Serves the header and the records alike, which keeps names above their values. `row` may not be
// longer than `items`.
Row other_columns(const Row& row, const Row& items) {
  Row others;
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (items[i].empty()) others.push_back(row[i]);
  }
  return others;
}

// Expects `answers` to be empty, since a blank or "NA" field writes nothing and would leave an
// older answer standing.
void fill_answers(const Row& row, const Row& items, Dictionary& answers) {
  for (std::size_t i = 0; i < row.size(); ++i) {
    const std::string text = trimmed(row[i]);
    if (items[i].empty() || text.empty() || text == "NA") continue;
    // As a number where it is one: some programs write 3 as "3.0", which as text is no answer.
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole field must be consumed: "3.0" becomes the number 3, while "3a" stops after the 3
    // and stays text.
    const bool isNumber = error == std::errc() && end == text.data() + text.size();
    answers.Item(items[i], isNumber ? Variant(number) : Variant(text));
  }
}

/// Every digit of a score. The library's -1 becomes a blank, which no one will average in.
std::string score_text(const Variant& score) {
  // Enough room for the shortest text that reads back as the same double, which takes at most 24
  // characters.
  char digits[32];
  return score.number() == -1
             ? ""
             : std::string(digits, std::to_chars(digits, std::end(digits), score.number()).ptr);
}

/// Takes every record down the road, and returns the text of scores.csv.
std::string score_file(const std::string& path, const Survey& survey) {
  CsvReader csv(path);
  const Row header = csv.next_row().value_or(Row());
  const Row items = item_columns(header, survey, csv);
  const auto answers = std::make_shared<Dictionary>();
  // One pointer serves the whole file, because only a conversion replaces this dictionary and none
  // is called here.
  const auto results = survey.engine->results();
  // Has to come before the loop: `clear` empties the dictionary last given here, and `score` reads
  // from it.
  survey.engine->responses(answers);

  std::string lines;
  while (const auto row = csv.next_row()) {
    // The column functions index `items` by position in the row, so a longer row would read past
    // its end.
    if (row->size() != header.size()) {
      csv.fail("the header has " + std::to_string(header.size()) + " fields, but this row has " +
               std::to_string(row->size()));
    }
    survey.engine->clear();
    fill_answers(*row, items, *answers);
    survey.engine->score();
    survey.report->add_record(*answers, *results);

    Row scores = other_columns(*row, items);
    // Scores follow the insertion order of the results, as do the names in the header line below.
    for (const auto& [key, score] : *results) scores.push_back(score_text(score));
    lines += csv_line(scores);
  }
  if (lines.empty()) throw std::runtime_error(path + " has no records");

  Row names = other_columns(header, items);
  for (const auto& [key, score] : *results) names.push_back(key);
  return csv_line(names) + lines;
}

void run(const std::string& name, const std::filesystem::path& input,
         const std::filesystem::path& folder) {
  const Survey survey = survey_named(name);
  survey.engine->estim_rule(1);
  // Tests whether there is a set, not its value, so Dunmore's 0 is still passed on and only Pellin
  // is left out.
  if (survey.norms) survey.engine->NORMS(*survey.norms);
  // Read back from the engine, so that the report cannot be set to a different rule.
  survey.report->estim_rule(survey.engine->estim_rule());
  survey.report->templateDir(TEMPLATE_DIR + survey.templates);
  // Joining with an empty name appends the separator: "out" becomes "out/".
  survey.report->saveDir(folder / "");
  survey.report->reportTitle("Scored as " + name);
  survey.report->inputFilename(input.filename());
  survey.report->estimationRule("Estimated (estim_rule 1)");
  survey.report->normsUsed(survey.norms ? "NORMS " + std::to_string(*survey.norms)
                                        : "Built in (no set to choose)");

  // Nothing is written until the whole file has been read.
  const std::string scores = score_file(input, survey);
  // Compares the files themselves rather than their paths, so another spelling or a link is caught
  // too. Where scores.csv does not exist yet, the call gives false instead of throwing, and the
  // run goes on.
  if (std::error_code absent; std::filesystem::equivalent(input, folder / "scores.csv", absent)) {
    throw std::runtime_error("the scores would replace " + input.string() +
                             ": choose another folder");
  }
  // Creates missing parent folders too, and accepts a folder that is already there.
  std::filesystem::create_directories(folder);
  survey.report->generate_reports();
  std::ofstream file(folder / "scores.csv", std::ios::binary);
  file << scores;
  // Closing flushes what is still buffered, so a write that fails only then, as on a full disk,
  // shows in the check below.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + (folder / "scores.csv").string());

  // Only reported: poor data quality does not change the exit code.
  const bool satisfactory = survey.report->satisfactory_data_quality();
  std::cout << name << ": data quality is " << (satisfactory ? "satisfactory" : "NOT satisfactory")
            << "\n  scores.csv, index.html, summary.html and mde.html are in " << folder.string()
            << '\n';
}

}  // namespace

// Exits with 2 for a wrong number of arguments, 1 for a failure and 0 otherwise. The library's
// `Error` is a `std::runtime_error`, so the one handler prints its message too.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: score_batch SURVEY ANSWERS.csv OUT_DIR\n";
    return 2;
  }
  try {
    run(argv[1], argv[2], argv[3]);
  } catch (const std::exception& error) {
    std::cerr << "score_batch: " << error.what() << '\n';
    return 1;
  }
}
