/*
 * Drives the C interface as a host would, through the owning Result wrapper wherever that can
 * express the call. The tests pin the order and spelling of class and member names, the conversion
 * of values, the status and message of refused calls, and the sharing of dictionaries by
 * reference. Two more cover a call made while the process exits and batches scored in parallel
 * threads. Objects are created and used by name alone, so a renamed or reordered member fails the
 * listing test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "component/host.hpp"
#include "support/scratch_folder.hpp"

namespace host {
namespace {

using testing::HasSubstr;

/// A method ends in "()", an assignment in "=".
std::string members_of(const char* className) {
  std::string members;
  std::int32_t kind = 0;
  // The lookup itself ends the loop: it gives null past the last member, and at once for an
  // unknown or null class name, which leaves the list empty.
  for (std::size_t i = 0; const char* name = surveyscore_member_name(className, i, &kind); ++i) {
    members.append(name).append(kind == 0 ? "() " : kind == 1 ? " " : "= ");
  }
  return members;
}

TEST(CInterface, ListsClassesAndMembersInOrder) {
  const std::string engine =
      "recall_period recall_period= NORMS NORMS= estim_rule estim_rule= results responses= clear() "
      "score() ";
  const std::string alt = "alt_component_rule alt_component_rule= ";
  // Both report forms share all but their thresholds, which are spliced in after
  // dqiInRangeResponses.
  const auto report = [](const std::string& thresholds) {
    return "satisfactory_data_quality estim_rule estim_rule= dqiCompleteResponses= "
           "dqiInRangeResponses= " +
           thresholds +
           "templateDir= templateDir templateVantic= templateSummary= templateMde= saveDir= "
           "saveDir reportHeader= "
           "reportFooter= reportTitle= inputFilename= estimationRule= normsUsed= "
           "generate_reports() add_record() ";
  };
  const std::string longForm = report(
      "dqiConsistentResponses= dqiEstimableComplete= dqiEstimableWithMissing= "
      "dqiInternalConsistency= "
      "dqiDiscriminantValidity= dqiScaleReliability= ");
  const std::string shortForm = report(
      "dqiEstimableComplete= dqiEstimableWithMissing= dqiConvergentValidity= "
      "dqiDiscriminantValidity= ");
  const std::pair<const char*, std::string> classes[] = {
      {"KestovaV2", alt + "v1_compat v1_compat= " + engine + "v2_to_v1() nbs_to_v1() "},
      {"Kestova", alt + engine + "v1_to_nbs() "},
      {"Dunmorev2", engine + "pf_mde() rp_mde() re_mde() mh_mde() transform2() "},
      {"Dunmore", engine},
      {"Pellin", engine},
      {"Kestovav2_Report", longForm},
      {"Kestova_Report", longForm},
      {"Dunmorev2_Report", shortForm},
      {"Dunmore_Report", shortForm},
      {"Pellin_Report", shortForm},
      {"Dictionary", "Add() Item Item= Exists() Count Keys() Remove() RemoveAll() "},
  };
  // The table is in index order. The C interface fuzzer counts on it too, since it takes index 10
  // for Dictionary.
  std::size_t index = 0;
  for (const auto& [name, members] : classes) {
    EXPECT_STREQ(surveyscore_class_name(index++), name);
    EXPECT_EQ(members_of(name), members);
    EXPECT_EQ(create(name).value.type, SURVEYSCORE_OBJECT);
  }
  // The index is now one past the last class, where a host's own loop would stop.
  EXPECT_EQ(surveyscore_class_name(index), nullptr);
  EXPECT_EQ(members_of("PageTemplate") + members_of(nullptr), "");
}

TEST(CInterface, KeepsEachTypeThroughADictionary) {
  const Result dictionary = create("Dictionary");
  // Needs the type constants from Empty to Double to be consecutive. Types below Boolean carry no
  // number, so the 1 passed in comes back as 0.
  for (std::int32_t type = SURVEYSCORE_EMPTY; type <= SURVEYSCORE_DOUBLE; ++type) {
    dictionary.assign("Item", {text("k"), number(1, type)});
    const Result item = dictionary.read("Item", {text("k")});
    EXPECT_EQ(item.value.type, type);
    EXPECT_EQ(item.value.number, type >= SURVEYSCORE_BOOLEAN ? 1 : 0);
  }
  // The returned text must be the host's own copy: it is read after RemoveAll has dropped the
  // entry it came from.
  Result key = dictionary.call("Keys", {number(0)});
  dictionary.call("RemoveAll");
  EXPECT_STREQ(key.value.text, "k");
  // Release resets the value to Empty, so the second release in the destructor of key finds
  // nothing to free.
  surveyscore_release(&key.value);
  EXPECT_EQ(key.value.type, SURVEYSCORE_EMPTY);
}

TEST(CInterface, CoercesAnIntegerProperty) {
  const Result engine = create("Pellin");
  // Value, expected status, and NORMS afterwards. The rows share one engine, so the 7 that is
  // assigned midway must survive every refusal below it. Halves go to the even neighbour: 2.5
  // gives 2 and 3.5 gives 4. The range is checked after rounding: -32768.4 becomes -32768 and
  // fits, while 32767.5 becomes 32768 and overflows with status 6.
  const std::tuple<Value, std::uint32_t, double> cases[] = {
      {number(2.5), 0, 2},
      {text(" 3.5"), 0, 4},
      {number(-32768.4), 0, -32768},
      {number(7, SURVEYSCORE_LONG), 0, 7},
      {number(32767.5), 6, 7},
      {text("1e999"), 6, 7},
      {number(NAN), 13, 7},
      {text("one"), 13, 7},
      {Value{}, 13, 7},
      {engine.value, 13, 7},
      {number(1, SURVEYSCORE_BOOLEAN), 13, 7},
  };
  for (const auto& [value, status, after] : cases) {
    EXPECT_EQ(engine.assign("NORMS", {value}).status, status);
    EXPECT_EQ(engine.read("NORMS").value.number, after);
  }
}

TEST(CInterface, RefusesBadCallsByNameAndChangesNothing) {
  const Result engine = create("KestovaV2");
  const Result report = create("Pellin_Report");
  const Result dictionary = create("Dictionary");
  dictionary.call("Add", {text("k"), number(1)});
  // Makes the engine share this dictionary. A refused clear that ran all the same would empty it,
  // and the count at the end would show that.
  engine.assign("responses", {dictionary.value});
  Result noArguments;
  // The wrapper passes a vector's own pointer and size, so a null pointer with a count of 1 needs
  // the raw call.
  noArguments.status =
      surveyscore_invoke(engine.value.object, "NORMS", 2, nullptr, 1, &noArguments.value);

  // The calls run from top to bottom while the table is being built; the loop below only compares
  // their results. Each message must name the culprit, not merely give a status.
  const std::tuple<Result, std::uint32_t, const char*> cases[] = {
      {create("PageTemplate"), 429, "PageTemplate"},
      {create(nullptr), 5, "class name"},
      {Result().call("score"), 5, "object"},
      {engine.call(nullptr), 5, "member name"},
      {std::move(noArguments), 5, "arguments"},
      {engine.call("v1_to_nbs"), 438, "v1_to_nbs"},
      {engine.read("responses"), 450, "responses cannot be read"},
      {engine.assign("results", {dictionary.value}), 450, "results cannot be assigned"},
      {engine.invoke("clear", 3, {}), 450, "kind 3"},
      {engine.call("clear", {number(1)}), 450, "clear takes 0, not 1"},
      {engine.assign("responses", {Value{}}), 13, "needs a Dictionary"},
      {engine.assign("responses", {number(0, SURVEYSCORE_OBJECT)}), 13, "null object"},
      {engine.assign("v1_compat", {text("yes")}), 13, "v1_compat"},
      {report.call("add_record", {dictionary.value, engine.value}), 13, "not a KestovaV2"},
      {report.assign("saveDir", {number(1)}), 13, "saveDir needs a text"},
      {report.assign("dqiInRangeResponses", {number(NAN)}), 13, "dqiInRangeResponses"},
      {dictionary.call("Add", {text("k"), number(2)}), 457, "\"k\""},
      {dictionary.call("Add", {text(nullptr), number(2)}), 5, "null pointer"},
      {dictionary.call("Add", {text("j"), dictionary.value}), 13, "Add"},
      {dictionary.call("Add", {text("j"), number(1, 99)}), 13, "type 99"},
      {dictionary.call("Add", {text("j"), number(1.5, SURVEYSCORE_INTEGER)}), 13, "1.5"},
      {dictionary.call("Add", {text("j"), number(4e4, SURVEYSCORE_INTEGER)}), 6, "40000"},
      {dictionary.call("Keys", {number(1)}), 9, "key 1"},
      {dictionary.call("Keys", {number(-1)}), 9, "-1"},
  };
  for (const auto& [result, status, message] : cases) {
    EXPECT_EQ(result.status, status) << message;
    EXPECT_THAT(result.value.text, HasSubstr(message));
  }
  // With nowhere to put a result, the call must be refused before it acts.
  EXPECT_EQ(surveyscore_invoke(engine.value.object, "clear", 0, nullptr, 0, nullptr), 5U);
  // Still one entry: no call with key j got in, and no clear ran. The value under k is also the
  // first one, not the 2 of the duplicate Add.
  EXPECT_EQ(dictionary.read("Count").value.number, 1);
  EXPECT_EQ(dictionary.read("Item", {text("k")}).value.number, 1);
}

TEST(CInterface, SharesDictionariesByReference) {
  Result engine = create("Kestova");
  Result answers = create("Dictionary");
  // Taken before scoring, and expected to show the later scores without being read again.
  const Result results = engine.read("results");
  answers.call("Add", {text("stale"), number(1)});
  engine.assign("responses", {answers.value});
  // Clearing the engine empties the host's own dictionary, because responses holds a reference and
  // not a copy.
  EXPECT_EQ(engine.call("clear").value.type, SURVEYSCORE_EMPTY);
  EXPECT_EQ(answers.read("Count").value.number, 0);

  answers.call("Add", {text("SF01"), text("1")});
  answers.call("Add", {text("SF02"), number(5)});
  // Gives up the host's reference. The engine's own must keep both answers alive for the score
  // call.
  answers = {};
  const Result count = engine.call("score");
  EXPECT_EQ(std::pair(count.value.type, count.value.number), std::pair(3, 1.0));
  // Scoring fills the existing dictionary in place; a new object would leave the host's earlier
  // handle out of date.
  EXPECT_EQ(engine.read("results").value.object, results.value.object);
  engine.call("v1_to_nbs");
  EXPECT_EQ(engine.read("results").read("Count").value.number, 8);
  // The results must outlive the engine that made them.
  engine = {};
  EXPECT_EQ(results.read("Item", {text("SF")}).value.number, 100);
}

TEST(CInterfaceDeathTest, WorksWhileTheProcessExits) {
  // Registered before the first call, the handler runs after the library's own static destructors.
  const auto exitAfterOneCall = [] {
    // The handler ends the process with the rule it reads plus 6, so 7 means that a new engine
    // still worked and read 1. Had the handler not run, the status would be the 0 passed to exit.
    std::atexit(
        [] { std::_Exit(static_cast<int>(create("Pellin").read("estim_rule").value.number) + 6); });
    create("Pellin");
    std::exit(0);
  };
  EXPECT_EXIT(exitAfterOneCall(), testing::ExitedWithCode(7), "");
}

/// The whole road for a batch; the text of its quality page.
std::string report_on_a_batch(const std::string& survey, const std::string& templates) {
  const surveyscore::ScratchFolder folder;
  const Result engine = create(survey.c_str());
  const Result report = create((survey + "_Report").c_str());
  const Result answers = create("Dictionary");
  engine.assign("estim_rule", {number(1)});
  engine.assign("responses", {answers.value});
  for (int record = 0; record < 300; ++record) {
    // The engine shares answers, so this empties it for the next record and must come before the
    // new answers go in.
    engine.call("clear");
    for (const char* item : {"PF02", "PF04", "MH04"})
      answers.assign("Item", {text(item), number(record % 3 + 1)});
    answers.assign("Item", {text("GH01"), text("-1.0")});
    engine.call("score");
    report.call("add_record", {answers.value, engine.read("results").value});
  }
  report.assign("templateDir", {text((TEMPLATE_DIR + templates).c_str())});
  report.assign("saveDir", {text(folder.path().c_str())});
  EXPECT_EQ(report.call("generate_reports").status, 0U);
  return folder.read("index.html");
}

TEST(Threads, WorkOnSeparateObjectsAtOnce) {
  // Even numbers take one survey and odd ones the other, so that threads run both the same and
  // different classes at once.
  const auto work = [](std::size_t i) {
    return i % 2 == 0 ? report_on_a_batch("Kestova", "kestova/")
                      : report_on_a_batch("Dunmore", "dunmore/");
  };
  // Sized before any thread starts, so each thread writes its own element and none of them moves.
  std::vector<std::string> pages(8);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < pages.size(); ++i)
    threads.emplace_back([&, i] { pages[i] = work(i); });
  for (std::thread& thread : threads) thread.join();
  // Every page is made again on this thread alone. State leaking between the threads would show as
  // a difference.
  for (std::size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(pages[i], work(i));
  EXPECT_THAT(pages[0], HasSubstr("Records in this batch: 300"));
}

}  // namespace
}  // namespace host
