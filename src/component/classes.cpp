#include "component/classes.hpp"

#include "platform/join_arrays.hpp"

// The tables are constants, so they are still there for a host that calls while its process exits.

namespace surveyscore {
namespace {

Result read_results(surveyscore_object& engine, Arguments /*none*/) {
  const std::shared_ptr<Dictionary> results = engine.as<Engine>().results();
  if (!engine.results || &engine.results->as<Dictionary>() != results.get()) {
    engine.results = make_object(*find_class("Dictionary"), results);
  }
  return another_reference(*engine.results);
}

Result read_count(surveyscore_object& dictionary, Arguments /*none*/) {
  return Variant::from_long(static_cast<Long>(dictionary.as<Dictionary>().Count()));
}

constexpr std::array kEngine = {
    reads<getter(&Engine::recall_period)>("recall_period"),
    assigns<setter(&Engine::recall_period)>("recall_period"),
    reads<getter(&Engine::NORMS)>("NORMS"),
    assigns<setter(&Engine::NORMS)>("NORMS"),
    reads<getter(&Engine::estim_rule)>("estim_rule"),
    assigns<setter(&Engine::estim_rule)>("estim_rule"),
    Member{"results", SURVEYSCORE_READ, 0, read_results},
    assigns<&Engine::responses>("responses"),
    method<&Engine::clear>("clear"),
    method<&Engine::score>("score"),
};

constexpr std::array kLongFormOptions = {
    reads<getter(&LongFormEngine::alt_component_rule)>("alt_component_rule"),
    assigns<setter(&LongFormEngine::alt_component_rule)>("alt_component_rule"),
};

constexpr std::array kVersion2Options = {
    reads<getter(&KestovaV2::v1_compat)>("v1_compat"),
    assigns<setter(&KestovaV2::v1_compat)>("v1_compat"),
};

constexpr std::array kVersion2Conversions = {
    method<&KestovaV2::v2_to_v1>("v2_to_v1"),
    method<&KestovaV2::nbs_to_v1>("nbs_to_v1"),
};

constexpr std::array kVersion1Conversions = {
    method<&Kestova::v1_to_nbs>("v1_to_nbs"),
};

constexpr std::array kScaleSteps = {
    method<&Dunmorev2::pf_mde>("pf_mde"),         method<&Dunmorev2::rp_mde>("rp_mde"),
    method<&Dunmorev2::re_mde>("re_mde"),         method<&Dunmorev2::mh_mde>("mh_mde"),
    method<&Dunmorev2::transform2>("transform2"),
};

constexpr auto kKestovaV2 =
    join_arrays(kLongFormOptions, kVersion2Options, kEngine, kVersion2Conversions);
constexpr auto kKestova = join_arrays(kLongFormOptions, kEngine, kVersion1Conversions);
constexpr auto kDunmorev2 = join_arrays(kEngine, kScaleSteps);

constexpr std::array kReportStart = {
    reads<&Report::satisfactory_data_quality>("satisfactory_data_quality"),
    reads<getter(&Report::estim_rule)>("estim_rule"),
    assigns<setter(&Report::estim_rule)>("estim_rule"),
    assigns<&Report::dqiCompleteResponses>("dqiCompleteResponses"),
    assigns<&Report::dqiInRangeResponses>("dqiInRangeResponses"),
};

constexpr std::array kLongFormThresholds = {
    assigns<&LongFormReport::dqiConsistentResponses>("dqiConsistentResponses"),
    assigns<&Report::dqiEstimableComplete>("dqiEstimableComplete"),
    assigns<&Report::dqiEstimableWithMissing>("dqiEstimableWithMissing"),
    assigns<&LongFormReport::dqiInternalConsistency>("dqiInternalConsistency"),
    assigns<&Report::dqiDiscriminantValidity>("dqiDiscriminantValidity"),
    assigns<&LongFormReport::dqiScaleReliability>("dqiScaleReliability"),
};

constexpr std::array kShortFormThresholds = {
    assigns<&Report::dqiEstimableComplete>("dqiEstimableComplete"),
    assigns<&Report::dqiEstimableWithMissing>("dqiEstimableWithMissing"),
    assigns<&ShortFormReport::dqiConvergentValidity>("dqiConvergentValidity"),
    assigns<&Report::dqiDiscriminantValidity>("dqiDiscriminantValidity"),
};

constexpr std::array kReportEnd = {
    assigns<setter(&Report::templateDir)>("templateDir"),
    reads<getter(&Report::templateDir)>("templateDir"),
    assigns<&Report::templateVantic>("templateVantic"),
    assigns<&Report::templateSummary>("templateSummary"),
    assigns<&Report::templateMde>("templateMde"),
    assigns<setter(&Report::saveDir)>("saveDir"),
    reads<getter(&Report::saveDir)>("saveDir"),
    assigns<&Report::reportHeader>("reportHeader"),
    assigns<&Report::reportFooter>("reportFooter"),
    assigns<&Report::reportTitle>("reportTitle"),
    assigns<&Report::inputFilename>("inputFilename"),
    assigns<&Report::estimationRule>("estimationRule"),
    assigns<&Report::normsUsed>("normsUsed"),
    method<&Report::generate_reports>("generate_reports"),
    method<&Report::add_record>("add_record"),
};

constexpr auto kLongFormReport = join_arrays(kReportStart, kLongFormThresholds, kReportEnd);
constexpr auto kShortFormReport = join_arrays(kReportStart, kShortFormThresholds, kReportEnd);

constexpr std::array kDictionary = {
    method<&Dictionary::Add>("Add"),
    reads<getter(&Dictionary::Item)>("Item"),
    assigns<setter(&Dictionary::Item)>("Item"),
    method<&Dictionary::Exists>("Exists"),
    Member{"Count", SURVEYSCORE_READ, 0, read_count},
    method<&Dictionary::Keys>("Keys"),
    method<&Dictionary::Remove>("Remove"),
    method<&Dictionary::RemoveAll>("RemoveAll"),
};

template <typename Class>
Instance create() {
  return std::make_unique<Class>();
}

constexpr ClassInfo kClasses[] = {
    {"KestovaV2", create<KestovaV2>, kKestovaV2},
    {"Kestova", create<Kestova>, kKestova},
    {"Dunmorev2", create<Dunmorev2>, kDunmorev2},
    {"Dunmore", create<Dunmore>, kEngine},
    {"Pellin", create<Pellin>, kEngine},
    {"Kestovav2_Report", create<Kestovav2_Report>, kLongFormReport},
    {"Kestova_Report", create<Kestova_Report>, kLongFormReport},
    {"Dunmorev2_Report", create<Dunmorev2_Report>, kShortFormReport},
    {"Dunmore_Report", create<Dunmore_Report>, kShortFormReport},
    {"Pellin_Report", create<Pellin_Report>, kShortFormReport},
    {"Dictionary", create<Dictionary>, kDictionary},
};

}  // namespace

std::span<const ClassInfo> all_classes() { return kClasses; }

const ClassInfo* find_class(std::string_view name) {
  for (const ClassInfo& type : all_classes()) {
    if (type.name == name) return &type;
  }
  return nullptr;
}

}  // namespace surveyscore
