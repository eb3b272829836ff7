#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "templating/name_map.hpp"

// Positions are byte offsets from 0, and an end is the offset just past a construct.

namespace surveyscore {

/// One "${name}".
struct VariableReference {
  std::size_t variableNo;
  std::size_t beginPos;
  std::size_t endPos;
};

struct BlockDefinition {
  std::string name;
  std::size_t parentBlockNo = 0;
  std::size_t beginPos = 0;  // With the two command comments...
  std::size_t endPos = 0;
  std::size_t contentsBeginPos = 0;  // ...and without them.
  std::size_t contentsEndPos = 0;
  bool definitionOpen = false;
  // What lies directly in the contents, in text order.
  std::vector<VariableReference> references{};
  std::vector<std::size_t> children{};
};

/// The implicit block around the whole text.
inline constexpr std::size_t kMainBlock = 0;

struct ParsedTemplate {
  std::size_t mVariableCount = 0;
  NameMap mVariableNameMap;
  std::vector<BlockDefinition> mBlocks;
  NameMap mBlockNameMap;
};

/// Raises the template error for the first fault, references before comments, and error 6 beyond
/// the limits: 16,447 references or blocks, and comments of 32,767 bytes.
ParsedTemplate CompileTemplate(std::string_view text);

}  // namespace surveyscore
