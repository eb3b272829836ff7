/*
 * Stores a parsed template with the block instances added to it, and writes them out as text.
 * SetVariable changes a current value, AppendBlockInstance copies the values that a block refers
 * to, and EmitOutput walks the instances from the main block down, sending template text and
 * values to a sink. Instances are kept per block in the order they were added, and each notes the
 * index of its parent instance.
 */
#include "templating/page_template.hpp"

#include <surveyscore/error.hpp>

#include <utility>

namespace surveyscore {
namespace {

constexpr std::size_t kLastInstanceNo = 32'767;

std::size_t number_of(const NameMap& names, const char* kind, std::string_view name) {
  if (const auto number = names.find(name)) return *number;
  throw Error(Error::kTemplate, kind + (" \"" + std::string(name)) + "\" not defined in template.");
}

}  // namespace

/// One walk over the instances. Each block has a cursor, so each instance is visited once.
class PageTemplate::Output {
 public:
  Output(const PageTemplate& page, const TextSink& sink)
      : mPage(page), mBlocks(page.parsed().mBlocks), mSink(sink), mCursors(mBlocks.size()) {}

  // Parent levels never fall along the list, since the parent's count only grows, so one cursor is
  // enough. If two rows, a table, a row and a table are added, the rows have parent levels 0, 0
  // and 1: table 0 takes two of them and table 1 the third.
  void EmitChildInstances(std::size_t blockNo, std::size_t parentLevel) {
    const auto& instances = mPage.mBlockInstances[blockNo];
    std::size_t& level = mCursors[blockNo];
    for (; level < instances.size() && instances[level].parentInstanceLevel <= parentLevel;
         ++level) {
      EmitInstance(mBlocks[blockNo], instances[level], level);
    }
  }

 private:
  void EmitInstance(const BlockDefinition& block, const BlockInstance& instance,
                    std::size_t level) {
    // Numbers start at 0, so 32,768 instances pass. Pieces before the one over the limit have
    // already gone to the sink.
    if (instance.instanceNo > kLastInstanceNo) {
      throw Error(Error::kOverflow, "Overflow: the page has too many block instances.");
    }
    std::size_t position = block.contentsBeginPos;
    std::size_t slot = 0;
    // Writes the contents up to `end`, with values in place of references. `slot` indexes both
    // references and blockVarValues, which AppendBlockInstance fills in the same order.
    const auto emitUpTo = [&](std::size_t end) {
      for (; slot < block.references.size() && block.references[slot].beginPos < end; ++slot) {
        EmitText(position, block.references[slot].beginPos);
        mSink(instance.blockVarValues[slot]);
        position = block.references[slot].endPos;
      }
      EmitText(position, end);
    };
    for (const std::size_t child : block.children) {
      emitUpTo(mBlocks[child].beginPos);
      EmitChildInstances(child, level);
      position = mBlocks[child].endPos;
    }
    emitUpTo(block.contentsEndPos);
  }

  void EmitText(std::size_t begin, std::size_t end) {
    mSink(std::string_view(mPage.mTemplateText).substr(begin, end - begin));
  }

  const PageTemplate& mPage;
  const std::vector<BlockDefinition>& mBlocks;
  const TextSink& mSink;
  std::vector<std::size_t> mCursors;
};

void PageTemplate::ReadTemplateFromFile(const std::string& fileName) {
  TemplateString(LoadTextFile(fileName));
}

void PageTemplate::TemplateString(std::string text) {
  // Cleared first, so that an error from CompileTemplate leaves no parse whose positions belong to
  // another text.
  mParsed.reset();
  mTemplateText = std::move(text);
  mParsed = CompileTemplate(mTemplateText);
  ResetData();
}

void PageTemplate::ResetData() {
  if (!mParsed) return;
  mValues.assign(mParsed->mVariableCount, {});
  mBlockInstances.assign(mParsed->mBlocks.size(), {});
  mBlockInstanceCount = 0;
}

void PageTemplate::SetVariable(std::string_view name, std::string_view value) {
  mValues[number_of(parsed().mVariableNameMap, "Variable", name)] = value;
}

bool PageTemplate::VariableExists(std::string_view name) const {
  return parsed().mVariableNameMap.find(name).has_value();
}

void PageTemplate::AddBlock(std::string_view name) {
  AppendBlockInstance(number_of(parsed().mBlockNameMap, "Block", name));
}

void PageTemplate::GenerateOutputToFile(const std::string& fileName) {
  ReplaceTextFile(fileName, [this](const TextSink& sink) { EmitOutput(sink); });
}

std::string PageTemplate::GenerateOutputToString() {
  std::string output;
  EmitOutput([&](std::string_view piece) { output += piece; });
  return output;
}

const ParsedTemplate& PageTemplate::parsed() const {
  if (!mParsed) throw Error(Error::kTemplate, "Template not valid.");
  return *mParsed;
}

void PageTemplate::AppendBlockInstance(std::size_t blockNo) {
  const BlockDefinition& block = parsed().mBlocks[blockNo];
  // The parent instance that will take this one is not there yet; its index will be the parent's
  // present count.
  const std::size_t parentLevel =
      blockNo == kMainBlock ? 0 : mBlockInstances[block.parentBlockNo].size();
  BlockInstance instance{mBlockInstanceCount++, parentLevel, {}};
  for (const VariableReference& reference : block.references) {
    instance.blockVarValues.push_back(mValues[reference.variableNo]);
  }
  mBlockInstances[blockNo].push_back(std::move(instance));
}

void PageTemplate::EmitOutput(const TextSink& sink) {
  // Output comes first because its constructor raises the error when there is no valid template;
  // mBlockInstances may then be empty and must not be indexed.
  Output output(*this, sink);
  if (mBlockInstances[kMainBlock].empty()) AppendBlockInstance(kMainBlock);
  output.EmitChildInstances(kMainBlock, 0);
}

}  // namespace surveyscore
