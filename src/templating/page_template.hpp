#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "templating/template_parser.hpp"
#include "templating/text_file.hpp"

namespace surveyscore {

/// Fills a text that has variables and nested blocks:
///
///     <ul><!-- $BeginBlock row --><li>${name}</li><!-- $EndBlock row --></ul>
///
/// Instances are added bottom-up. Each captures the current values of its own variables, and takes
/// the instances of its child blocks that were added since the one before it. Names are compared
/// without regard to case, and values are written unchanged.
class PageTemplate {
 public:
  /// A file that cannot be read leaves the earlier template in force.
  void ReadTemplateFromFile(const std::string& fileName);
  /// After a text that does not parse, the object has no valid template.
  void TemplateString(std::string text);
  const std::string& TemplateString() const { return mTemplateText; }

  /// Empties every value and drops every instance.
  void ResetData();
  void SetVariable(std::string_view name, std::string_view value);
  bool VariableExists(std::string_view name) const;
  void AddBlock(std::string_view name);

  /// The first output fixes the values of the main block. Error 6 past 32,768 instances.
  void GenerateOutputToFile(const std::string& fileName);
  std::string GenerateOutputToString();

 private:
  struct BlockInstance {
    std::size_t instanceNo;           // Counted over all blocks.
    std::size_t parentInstanceLevel;  // Which instance of the parent block it belongs to.
    std::vector<std::string> blockVarValues;
  };
  class Output;

  const ParsedTemplate& parsed() const;
  void AppendBlockInstance(std::size_t blockNo);
  void EmitOutput(const TextSink& sink);

  std::string mTemplateText;
  std::optional<ParsedTemplate> mParsed;
  std::vector<std::string> mValues;                         // By variable number.
  std::vector<std::vector<BlockInstance>> mBlockInstances;  // By block number.
  std::size_t mBlockInstanceCount = 0;
};

}  // namespace surveyscore
