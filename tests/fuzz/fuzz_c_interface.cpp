// Makes any sequence of calls through the C interface. Most are well formed, to get past the door.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdlib>
#include <deque>
#include <string_view>

#include "common/kestova_items.hpp"
#include "common/score_keys.hpp"
#include "component/host.hpp"
#include "support/scratch_folder.hpp"

namespace {

using namespace surveyscore;

// Item keys, scale names with a prefix, and the result keys, so that chosen texts often hit
// entries the library looks up.
std::vector<std::string> known_keys() {
  std::vector<std::string> keys;
  for (const Item& item : kestova::kVersion2Items) keys.emplace_back(item.key.text());
  for (const Key& scale : kScaleKeys) keys.push_back(std::string("Pellin").append(scale.text()));
  for (const Key& key : join_arrays(kProfileKeys, kPellinSummaryKeys, std::array{kConsistencyKey}))
    keys.emplace_back(key.text());
  return keys;
}

const std::vector<std::string> kKeys = known_keys();

class Caller {
 public:
  // Slots 0 and 1 start as dictionaries, ready to serve as arguments; the other two start as some
  // engine or report, from index 0 to 9.
  Caller(const std::uint8_t* data, std::size_t size) : mInput(data, size) {
    for (std::size_t i = 0; i < mObjects.size(); ++i)
      create(i, i < 2 ? kDictionary : pick(kDictionary));
  }

  void run() {
    // Each turn takes input at least for its slot, so the loop ends.
    while (mInput.remaining_bytes() > 0) {
      const std::size_t slot = pick(mObjects.size());
      switch (pick(8)) {
        // Index 11 lies past the last class. Its null name makes create fail and leaves a slot
        // without an object, which later calls then use.
        case 0: create(slot, pick(kDictionary + 2)); break;
        case 1: fill(mObjects[slot]); break;
        default: invoke(slot);
      }
    }
  }

 private:
  static constexpr std::size_t kDictionary = 10;

  // The count must be at least 1, or the upper bound wraps round. Once the input is used up this
  // gives 0.
  std::size_t pick(std::size_t count) {
    return mInput.ConsumeIntegralInRange<std::size_t>(0, count - 1);
  }
  bool rarely() { return pick(16) == 15; }

  void create(std::size_t slot, std::size_t type) {
    mClasses[slot] = surveyscore_class_name(type);
    mObjects[slot] = host::create(mClasses[slot]);
  }

  const char* any_text() {
    if (rarely()) return nullptr;
    if (mInput.ConsumeBool()) return kKeys[pick(kKeys.size())].c_str();
    return mTexts.emplace_back(mInput.ConsumeRandomLengthString(24)).c_str();
  }

  host::Value any_value() {
    const auto type = static_cast<std::int32_t>(pick(10)) - 1;
    if (type == SURVEYSCORE_TEXT) return host::text(any_text());
    if (type == SURVEYSCORE_OBJECT)
      return {type, 0, nullptr, mObjects[pick(mObjects.size())].value.object};
    double number = static_cast<double>(pick(9)) - 1;
    // One number in four is overwritten with raw bytes, which can make it NaN, infinite or huge.
    if (pick(4) == 3) mInput.ConsumeData(&number, sizeof number);
    return host::number(number, type);
  }

  /// A whole record for few bytes of input.
  void fill(const host::Result& dictionary) {
    auto bits = mInput.ConsumeIntegral<std::uint32_t>();
    const auto categories = static_cast<std::uint32_t>(pick(6) + 1);
    for (const std::string& key : kKeys) {
      // Unsigned overflow is intended. The low bits of such a generator repeat quickly, so the
      // answer comes from the upper half: 12 there with 5 categories gives 12 % 5 + 1 = 3.
      bits = bits * 1664525 + 1013904223;
      dictionary.assign("Item",
                        {host::text(key.c_str()), host::number((bits >> 16) % categories + 1)});
    }
  }

  /// The input must never choose where files are read or written.
  void confine(const host::Result& report) {
    // Static, so that one folder serves all inputs of the process.
    static const ScratchFolder folder;
    const char* sets[] = {TEMPLATE_DIR "kestova/", TEMPLATE_DIR "dunmorev2/",
                          TEMPLATE_DIR "pellin/"};
    report.assign("templateDir", {host::text(sets[pick(std::size(sets))])});
    report.assign("saveDir", {host::text(folder.path().c_str())});
  }

  void invoke(std::size_t slot) {
    // Stays 0, a call, when the lookup finds no member or any text is taken as the name. The
    // longest member list has 26 names, so pick(28) can run past every list.
    std::int32_t kind = 0;
    const char* member =
        rarely() ? any_text() : surveyscore_member_name(mClasses[slot], pick(28), &kind);
    if (rarely()) kind = mInput.ConsumeIntegral<std::int32_t>();
    // Comes right before the call, to override any folder that an earlier assignment set from the
    // input.
    if (member != nullptr && member == std::string_view("generate_reports"))
      confine(mObjects[slot]);
    std::vector<host::Value> arguments(pick(4));
    for (host::Value& argument : arguments) argument = any_value();

    host::Result result = mObjects[slot].invoke(member, kind, arguments);
    const bool explained = result.value.type == SURVEYSCORE_TEXT && *result.value.text != '\0';
    // A refusal is fine if it explains itself; an internal error or a failure without text is a
    // finding.
    if (result.status == SURVEYSCORE_INTERNAL || (result.status != 0 && !explained)) std::abort();
    if (result.value.type == SURVEYSCORE_OBJECT) {
      const std::size_t keeper = pick(mObjects.size());
      // Relies on dictionaries being the only objects that members return. The kept one may still
      // be shared with its engine, which tests the reference counts.
      mClasses[keeper] = "Dictionary";
      mObjects[keeper] = std::move(result);
    }
  }

  FuzzedDataProvider mInput;
  std::array<host::Result, 4> mObjects;
  std::array<const char*, 4> mClasses{};
  // A deque, because adding at its end leaves earlier strings in place, and the pointers handed
  // out must stay valid.
  std::deque<std::string> mTexts;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Caller(data, size).run();
  return 0;
}
