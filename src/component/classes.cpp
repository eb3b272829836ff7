#include "component/classes.hpp"

#include <initializer_list>

namespace surveyscore {
namespace {

using Members = std::vector<Member>;

Members join(std::initializer_list<Members> groups) {
  Members members;
  for (const Members& group : groups) members.insert(members.end(), group.begin(), group.end());
  return members;
}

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

Members engine_members() {
  return {
      reads("recall_period", &Engine::recall_period),
      assigns("recall_period", &Engine::recall_period),
      reads("NORMS", &Engine::NORMS),
      assigns("NORMS", &Engine::NORMS),
      reads("estim_rule", &Engine::estim_rule),
      assigns("estim_rule", &Engine::estim_rule),
      {"results", SURVEYSCORE_READ, 0, read_results},
      assigns("responses", &Engine::responses),
      method("clear", &Engine::clear),
      method("score", &Engine::score),
  };
}

Members long_form_options() {
  return {
      reads("alt_component_rule", &LongFormEngine::alt_component_rule),
      assigns("alt_component_rule", &LongFormEngine::alt_component_rule),
  };
}

Members kestovav2_members() {
  return join({
      long_form_options(),
      {reads("v1_compat", &KestovaV2::v1_compat), assigns("v1_compat", &KestovaV2::v1_compat)},
      engine_members(),
      {method("v2_to_v1", &KestovaV2::v2_to_v1), method("nbs_to_v1", &KestovaV2::nbs_to_v1)},
  });
}

Members kestova_members() {
  return join({long_form_options(), engine_members(), {method("v1_to_nbs", &Kestova::v1_to_nbs)}});
}

Members dunmorev2_members() {
  return join({
      engine_members(),
      {
          method("pf_mde", &Dunmorev2::pf_mde),
          method("rp_mde", &Dunmorev2::rp_mde),
          method("re_mde", &Dunmorev2::re_mde),
          method("mh_mde", &Dunmorev2::mh_mde),
          method("transform2", &Dunmorev2::transform2),
      },
  });
}

Members report_members(const Members& thresholds) {
  return join({
      {
          reads("satisfactory_data_quality", &Report::satisfactory_data_quality),
          reads("estim_rule", &Report::estim_rule),
          assigns("estim_rule", &Report::estim_rule),
          assigns("dqiCompleteResponses", &Report::dqiCompleteResponses),
          assigns("dqiInRangeResponses", &Report::dqiInRangeResponses),
      },
      thresholds,
      {
          assigns("templateDir", &Report::templateDir),
          reads("templateDir", &Report::templateDir),
          assigns("templateVantic", &Report::templateVantic),
          assigns("templateSummary", &Report::templateSummary),
          assigns("templateMde", &Report::templateMde),
          assigns("saveDir", &Report::saveDir),
          reads("saveDir", &Report::saveDir),
          assigns("reportHeader", &Report::reportHeader),
          assigns("reportFooter", &Report::reportFooter),
          assigns("reportTitle", &Report::reportTitle),
          assigns("inputFilename", &Report::inputFilename),
          assigns("estimationRule", &Report::estimationRule),
          assigns("normsUsed", &Report::normsUsed),
          method("generate_reports", &Report::generate_reports),
          method("add_record", &Report::add_record),
      },
  });
}

Members long_form_report_members() {
  return report_members({
      assigns("dqiConsistentResponses", &LongFormReport::dqiConsistentResponses),
      assigns("dqiEstimableComplete", &Report::dqiEstimableComplete),
      assigns("dqiEstimableWithMissing", &Report::dqiEstimableWithMissing),
      assigns("dqiInternalConsistency", &LongFormReport::dqiInternalConsistency),
      assigns("dqiDiscriminantValidity", &Report::dqiDiscriminantValidity),
      assigns("dqiScaleReliability", &LongFormReport::dqiScaleReliability),
  });
}

Members short_form_report_members() {
  return report_members({
      assigns("dqiEstimableComplete", &Report::dqiEstimableComplete),
      assigns("dqiEstimableWithMissing", &Report::dqiEstimableWithMissing),
      assigns("dqiConvergentValidity", &ShortFormReport::dqiConvergentValidity),
      assigns("dqiDiscriminantValidity", &Report::dqiDiscriminantValidity),
  });
}

Members dictionary_members() {
  return {
      method("Add", &Dictionary::Add),
      reads("Item", &Dictionary::Item),
      assigns("Item", &Dictionary::Item),
      method("Exists", &Dictionary::Exists),
      {"Count", SURVEYSCORE_READ, 0, read_count},
      method("Keys", &Dictionary::Keys),
      method("Remove", &Dictionary::Remove),
      method("RemoveAll", &Dictionary::RemoveAll),
  };
}

template <typename Class>
Instance create() {
  return std::make_unique<Class>();
}

}  // namespace

std::span<const ClassInfo> all_classes() {
  static const ClassInfo kClasses[] = {
      {"KestovaV2", create<KestovaV2>, kestovav2_members()},
      {"Kestova", create<Kestova>, kestova_members()},
      {"Dunmorev2", create<Dunmorev2>, dunmorev2_members()},
      {"Dunmore", create<Dunmore>, engine_members()},
      {"Pellin", create<Pellin>, engine_members()},
      {"Kestovav2_Report", create<Kestovav2_Report>, long_form_report_members()},
      {"Kestova_Report", create<Kestova_Report>, long_form_report_members()},
      {"Dunmorev2_Report", create<Dunmorev2_Report>, short_form_report_members()},
      {"Dunmore_Report", create<Dunmore_Report>, short_form_report_members()},
      {"Pellin_Report", create<Pellin_Report>, short_form_report_members()},
      {"Dictionary", create<Dictionary>, dictionary_members()},
  };
  return kClasses;
}

const ClassInfo* find_class(std::string_view name) {
  for (const ClassInfo& type : all_classes()) {
    if (type.name == name) return &type;
  }
  return nullptr;
}

}  // namespace surveyscore
