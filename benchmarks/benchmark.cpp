/*
 * Times the scoring of made-up records for five surveys. For each survey, one benchmark alternates
 * batches between a real engine with its report and a pair of standard maps, which gives a time
 * per record and a ratio. The other feeds a million records in ten parts, then times the pages and
 * reads the peak memory. Both report manual times, so making up the records stays outside the
 * measurement.
 */
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <numeric>
#include <surveyscore/surveyscore.hpp>
#include <unordered_map>

#include "respondents.hpp"
#include "support/scratch_folder.hpp"

namespace {

using namespace surveyscore;

// The steady clock never steps back, so a change of the system time during the work cannot distort
// the result.
template <typename Work>
double seconds_for(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// A host that scores with estimation, and keeps its item keys as plain strings.
template <typename SomeEngine, typename SomeReport>
struct Host {
  Host() {
    engine.estim_rule(1);
    report.estim_rule(1);
  }

  // Keys and answers are matched by position, so there may be at most 36 keys, the length of a
  // `Record`.
  void feed(const std::vector<std::string>& keys, const std::vector<Record>& records) {
    for (const Record& record : records) {
      // Without this, an item that this person skipped would keep the previous person's answer,
      // since only answers other than 0 are written below.
      engine.clear();
      for (std::size_t item = 0; item < keys.size(); ++item) {
        if (record[item] != 0) answers->Item(keys[item], record[item]);
      }
      engine.responses(answers);
      engine.score();
      report.add_record(*answers, *engine.results());
    }
  }

  SomeEngine engine;
  SomeReport report;
  std::shared_ptr<Dictionary> answers = std::make_shared<Dictionary>();
};

/// The yardstick: the road's dictionary traffic on two standard maps, with no scoring at all.
struct BareMaps {
  // Copies the key texts, so the maps do not depend on the engine's dictionary afterwards.
  explicit BareMaps(const Dictionary& results) {
    for (const auto& entry : results) scoreKeys.push_back(entry.key);
  }

  void feed(const std::vector<std::string>& keys, const std::vector<Record>& records) {
    for (const Record& record : records) {
      answers.clear();
      scores.clear();
      // Mirrors the engine's reset of its scores to -1; the loop further down then overwrites each
      // of them.
      for (const std::string& key : scoreKeys) scores[key] = -1;
      for (std::size_t item = 0; item < keys.size(); ++item) {
        if (record[item] != 0) answers[keys[item]] = record[item];
      }
      const double sum = read(answers, keys);
      for (const std::string& key : scoreKeys) scores[key] = sum;
      // The sums serve no other purpose, so without this the compiler could drop the reads.
      benchmark::DoNotOptimize(read(answers, keys) + read(scores, scoreKeys));
    }
  }

  using Map = std::unordered_map<std::string, double>;

  static double read(const Map& map, const std::vector<std::string>& keys) {
    double sum = 0;
    for (const std::string& key : keys) {
      // A lookup with `find` leaves a skipped item absent, where `operator[]` would insert it.
      if (const auto found = map.find(key); found != map.end()) sum += found->second;
    }
    return sum;
  }

  std::vector<std::string> scoreKeys;
  Map answers;
  Map scores;
};

/// The two take turns, so that whatever else the machine is doing slows both alike.
template <typename SomeHost>
void road_of_one_record(benchmark::State& state, const char* items) {
  constexpr std::size_t kRecordsPerTurn = 10'000;
  Respondents respondents(items);
  SomeHost host;
  // One record goes through first, so that the results have been scored once before their keys are
  // copied.
  host.feed(respondents.keys(), respondents.next(1));
  BareMaps maps(*host.engine.results());
  double road = 0;
  double bare = 0;
  for (auto _ : state) {
    // Made before either clock starts, and the same batch goes to both sides.
    const auto records = respondents.next(kRecordsPerTurn);
    const double seconds = seconds_for([&] { host.feed(respondents.keys(), records); });
    state.SetIterationTime(seconds / kRecordsPerTurn);
    road += seconds;
    bare += seconds_for([&] { maps.feed(respondents.keys(), records); });
  }
  // Total seconds become nanoseconds per record: 0.5 s over 50 turns of 10,000 records is 1000 ns.
  state.counters["bare_maps_ns"] =
      bare * 1e9 / kRecordsPerTurn / static_cast<double>(state.iterations());
  state.counters["ratio"] = road / bare;
}

/// Its time is that of feeding. The peak is the process's, so run each of these on its own.
template <typename SomeHost>
void million_records(benchmark::State& state, const char* templates, const char* items) {
  Respondents respondents(items);
  const ScratchFolder folder;
  for (auto _ : state) {
    // A new host for each iteration, so that its report starts without records.
    SomeHost host;
    host.report.templateDir(std::string(TEMPLATE_DIR) + templates);
    host.report.saveDir(folder.path());
    std::array<double, 10> tenths{};
    for (double& seconds : tenths) {
      const auto records = respondents.next(100'000);
      seconds = seconds_for([&] { host.feed(respondents.keys(), records); });
    }
    state.SetIterationTime(std::accumulate(tenths.begin(), tenths.end(), 0.0));
    // Near 1 when feeding does not slow down as records pile up: 0.30 s after 0.25 s gives 1.2.
    state.counters["last_to_first_tenth"] = tenths.back() / tenths.front();
    state.counters["pages_ms"] = 1e3 * seconds_for([&] { host.report.generate_reports(); });
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux counts `ru_maxrss` in units of 1024 bytes, so 50,000 becomes 51.2 MB.
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

// The two pointers are kept until the benchmarks run, so they must outlive this call, as string
// literals do.
template <typename SomeEngine, typename SomeReport>
void add_benchmarks(const std::string& survey, const char* templates, const char* items) {
  using SomeHost = Host<SomeEngine, SomeReport>;
  benchmark::RegisterBenchmark(("road/" + survey).c_str(), road_of_one_record<SomeHost>, items)
      ->UseManualTime()
      ->Iterations(50);
  benchmark::RegisterBenchmark(("million/" + survey).c_str(), million_records<SomeHost>, templates,
                               items)
      ->UseManualTime()
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  add_benchmarks<KestovaV2, Kestovav2_Report>(
      "KestovaV2", "kestova/",
      "PF01+3 PF02+3 PF03+3 PF04+3 PF05+3 PF06+3 PF07+3 PF08+3 PF09+3 PF10+3 RP01+5 RP02+5 RP03+5 "
      "RP04+5 BP01-6 BP02-5 GH01-5 GH02+5 GH03-5 GH04+5 GH05-5 VT01-5 VT02-5 VT03+5 VT04+5 SF01-5 "
      "SF02+5 RE01+5 RE02+5 RE03+5 MH01+5 MH02+5 MH03-5 MH04+5 MH05-5 HT-5");
  add_benchmarks<Kestova, Kestova_Report>(
      "Kestova", "kestova/",
      "PF01+3 PF02+3 PF03+3 PF04+3 PF05+3 PF06+3 PF07+3 PF08+3 PF09+3 PF10+3 RP01+2 RP02+2 RP03+2 "
      "RP04+2 BP01-6 BP02-5 GH01-5 GH02+5 GH03-5 GH04+5 GH05-5 VT01-6 VT02-6 VT03+6 VT04+6 SF01-5 "
      "SF02+5 RE01+2 RE02+2 RE03+2 MH01+6 MH02+6 MH03-6 MH04+6 MH05-6 HT-5");
  add_benchmarks<Dunmorev2, Dunmorev2_Report>(
      "Dunmorev2", "dunmorev2/",
      "PF02+3 PF04+3 RP02+5 RP03+5 BP02-5 GH01-5 VT02-5 SF02+5 RE02+5 RE03+5 MH03-5 MH04+5");
  add_benchmarks<Dunmore, Dunmore_Report>(
      "Dunmore", "dunmore/",
      "PF02+3 PF04+3 RP02+2 RP03+2 BP02-5 GH01-5 VT02-6 SF02+5 RE02+2 RE03+2 MH03-6 MH04+6");
  add_benchmarks<Pellin, Pellin_Report>(
      "Pellin", "pellin/",
      "PellinPF-5 PellinRP-5 PellinBP-6 PellinGH-6 PellinVT-5 PellinSF-5 PellinRE-5 PellinMH-5");
  benchmark::Initialize(&argc, argv);
  // Returns the number of benchmarks run, so a filter that matches none makes the program exit
  // with 1.
  return benchmark::RunSpecifiedBenchmarks() > 0 ? 0 : 1;
}
