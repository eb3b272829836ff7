/*
 * Builds against the installed C++ headers and takes one record all the way: answers, scores, then
 * the report pages, written to the current folder. The report is given the engine's estimation
 * rule so that both agree.
 */
#include <iostream>
#include <surveyscore/surveyscore.hpp>

int main() {
  surveyscore::KestovaV2 engine;
  surveyscore::Kestovav2_Report report;
  engine.estim_rule(1);
  report.estim_rule(engine.estim_rule());
  report.templateDir(TEMPLATE_DIR "/kestova/");
  report.saveDir("./");

  auto answers = std::make_shared<surveyscore::Dictionary>();
  engine.clear();
  answers->Item("PF01", 2);
  answers->Item("BP01", 1);
  answers->Item("BP02", 2);
  engine.responses(answers);
  std::cout << engine.score() << " scales scored\n";
  for (const auto& [key, score] : *engine.results()) {
    // A score of -1 stands for a scale that could not be scored.
    if (score.number() != -1) std::cout << key << ' ' << score.number() << '\n';
  }

  report.add_record(*answers, *engine.results());
  report.generate_reports();
  std::cout << (report.satisfactory_data_quality() ? "good data\n" : "check your data\n");
}
