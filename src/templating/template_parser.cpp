/*
 * Compiles a template text into tables of variables and of blocks with their byte positions.
 * Parser::parse runs a fixed series of passes: it opens the main block, collects the variable
 * references, handles the commands in comments, checks the result, and then assigns references to
 * the blocks that hold them. The scans go from left to right, so mBlocks, mVariableRefs and
 * mCommandStarts are in text order, and the later passes rely on that. A fault ends the parse with
 * an exception.
 */
#include "templating/template_parser.hpp"

#include <surveyscore/error.hpp>

#include <algorithm>
#include <utility>

namespace surveyscore {
namespace {

constexpr std::string_view kMainBlockName = "$InternalMainBlock$";
constexpr std::string_view kCommentOpen = "<!--";
constexpr std::string_view kCommentClose = "-->";
constexpr std::size_t kMostTableEntries = 16'447;
constexpr std::size_t kLastCommentPosition = 32'767;
// The main block counts as one, so 49 others can be open inside one another.
constexpr std::size_t kMostOpenBlocks = 50;
constexpr std::size_t kNotFound = std::string_view::npos;

[[noreturn]] void fail_at(std::size_t offset, const std::string& fault) {
  throw Error(Error::kTemplate, fault + " in template at offset " + std::to_string(offset) + ".");
}

[[noreturn]] void overflow_at(std::size_t offset, const std::string& fault) {
  throw Error(Error::kOverflow,
              "Overflow: " + fault + " in template at offset " + std::to_string(offset) + ".");
}

std::string in_quotes(std::string_view name) { return '"' + std::string(name) + '"'; }

// Strips spaces only; tabs and line breaks stay. An all-space text needs its own case, because
// substr throws when it is told to start at npos.
std::string_view trim_spaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == kNotFound ? "" : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

/// Takes the first word off the text, which then starts at the separator after it.
std::string_view NextWord(std::string_view& text) {
  // Tabs, line breaks and other control characters separate as well. The unsigned type keeps bytes
  // from 0x80 up inside words; as negative chars they would pass for separators.
  const auto separates = [](unsigned char c) { return c <= ' '; };
  const auto first = std::find_if_not(text.begin(), text.end(), separates);
  const auto last = std::find_if(first, text.end(), separates);
  text = {last, text.end()};
  return {first, last};
}

struct Comment {
  std::size_t beginPos;
  std::size_t endPos;
  std::string_view rest;  // The words that are yet to be read.
};

std::string_view block_name(Comment comment, const std::string& command) {
  const std::string_view name = NextWord(comment.rest);
  if (name.empty()) fail_at(comment.beginPos, "Missing block name in " + command + " command");
  if (!trim_spaces(comment.rest).empty())
    fail_at(comment.beginPos, "Extra parameter in " + command + " command");
  return name;
}

class Parser {
 public:
  explicit Parser(std::string_view text) : mText(text) {}

  ParsedTemplate parse() && {
    OpenRootBlock();
    ScanVariableRefs();
    ScanComments();
    VerifyBlocksClosed();
    VerifyRefsClearOfCommands();
    BindVariableRefsToBlocks();
    return std::move(mParsed);
  }

 private:
  // Becomes block 0, kMainBlock, because it is added before any other, and stays on mOpenBlocks as
  // the parent of the outermost blocks. Its definitionOpen is false, so VerifyBlocksClosed passes
  // over it and an $EndBlock that names it fails.
  void OpenRootBlock() {
    AddBlockDefinition({.name = std::string(kMainBlockName),
                        .endPos = mText.size(),
                        .contentsEndPos = mText.size()});
  }

  void AddBlockDefinition(BlockDefinition block) {
    if (mParsed.mBlocks.size() == kMostTableEntries) overflow_at(block.beginPos, "too many blocks");
    mParsed.mBlockNameMap.add(block.name, mParsed.mBlocks.size());
    mOpenBlocks.push_back(mParsed.mBlocks.size());
    mParsed.mBlocks.push_back(std::move(block));
  }

  void ScanVariableRefs() {
    for (std::size_t begin = mText.find("${"); begin != kNotFound;) {
      // The reference runs to the next brace whatever lies between: "${a${b}" is one reference, to
      // a variable named "a${b". For "${ab}" at offset 4, the brace is at 8, the name is 2 bytes
      // from 6, and endPos is 9.
      const std::size_t brace = mText.find('}', begin);
      if (brace == kNotFound) fail_at(begin, "Invalid variable reference");
      const std::string_view name = trim_spaces(mText.substr(begin + 2, brace - begin - 2));
      if (name.empty()) fail_at(begin, "Empty variable name");
      AddVariableRef(name, begin, brace + 1);
      begin = mText.find("${", brace + 1);
    }
  }

  void AddVariableRef(std::string_view name, std::size_t begin, std::size_t end) {
    if (mVariableRefs.size() == kMostTableEntries)
      overflow_at(begin, "too many variable references");
    // A repeated name, in whatever case, keeps its first number; a new one gets the count so far,
    // which then goes up.
    const auto known = mParsed.mVariableNameMap.find(name);
    mVariableRefs.push_back({known.value_or(mParsed.mVariableCount), begin, end});
    if (!known) mParsed.mVariableNameMap.add(name, mParsed.mVariableCount++);
  }

  void ScanComments() {
    for (std::size_t begin = mText.find(kCommentOpen); begin != kNotFound;) {
      const std::size_t inside = begin + kCommentOpen.size();
      // The search starts at the opening so that "<!-->" is caught: there "-->" is found 2 bytes
      // in, before `inside` at 4, and is refused.
      const std::size_t close = mText.find(kCommentClose, begin);
      if (close == kNotFound || close < inside) fail_at(begin, "Invalid HTML comment");
      const std::size_t end = close + kCommentClose.size();
      HandleCommentCommand({begin, end, mText.substr(inside, close - inside)});
      begin = mText.find(kCommentOpen, end);
    }
  }

  void HandleCommentCommand(Comment comment) {
    const std::size_t length = comment.rest.size();
    const std::string_view word = NextWord(comment.rest);
    // Positions in a comment are 16-bit, and a word that runs to its end moves one past it.
    if (length + (comment.rest.empty() ? 1 : 0) > kLastCommentPosition) {
      overflow_at(comment.beginPos, "comment too long");
    }
    // Comments without a command are left alone and stay part of the text around them.
    if (!word.starts_with('$')) return;
    mCommandStarts.push_back(comment.beginPos);
    const std::string command = fold_case(word);
    if (command == "$beginblock") return HandleBeginBlock(comment);
    if (command == "$endblock") return HandleEndBlock(comment);
    fail_at(comment.beginPos, "Unknown command " + in_quotes(word));
  }

  void HandleBeginBlock(const Comment& comment) {
    const std::string_view name = block_name(comment, "$BeginBlock");
    if (mParsed.mBlockNameMap.find(name))
      fail_at(comment.beginPos, "Multiple use of same block name");
    // Read before AddBlockDefinition puts the new block on top of mOpenBlocks. An index is kept,
    // since the push may move the blocks and leave a reference to the parent dangling.
    const std::size_t parent = mOpenBlocks.back();
    AddBlockDefinition({.name = std::string(name),
                        .parentBlockNo = parent,
                        .beginPos = comment.beginPos,
                        .contentsBeginPos = comment.endPos,
                        .definitionOpen = true});
    mParsed.mBlocks[parent].children.push_back(mOpenBlocks.back());
    if (mOpenBlocks.size() > kMostOpenBlocks) fail_at(comment.beginPos, "Block nesting overflow");
  }

  void HandleEndBlock(const Comment& comment) {
    const std::string_view name = block_name(comment, "$EndBlock");
    const auto number = mParsed.mBlockNameMap.find(name);
    if (!number)
      fail_at(comment.beginPos,
              "Undefined block name " + in_quotes(name) + " in $EndBlock command");
    BlockDefinition& block = mParsed.mBlocks[*number];
    if (!block.definitionOpen)
      fail_at(comment.beginPos, "Multiple $EndBlock command for block " + in_quotes(name));
    // Only the innermost open block can be closed, so block ranges nest and never overlap partly.
    if (*number != mOpenBlocks.back()) {
      fail_at(comment.beginPos,
              "Block nesting level mismatch at $EndBlock command for block " + in_quotes(name));
    }
    mOpenBlocks.pop_back();
    block.contentsEndPos = comment.beginPos;
    block.endPos = comment.endPos;
    block.definitionOpen = false;
  }

  void VerifyBlocksClosed() const {
    for (const BlockDefinition& block : mParsed.mBlocks) {
      if (!block.definitionOpen) continue;
      throw Error(Error::kTemplate,
                  "Missing $EndBlock command in template for block " + in_quotes(block.name) + ".");
    }
  }

  /// A forgotten "}" lets a reference swallow a command, and so lie partly in two blocks.
  void VerifyRefsClearOfCommands() const {
    // Looks for the first command past the start of the reference. A reference from 10 to 60 with
    // a command at 40 is refused, while one wholly inside a command comment passes, as that
    // command starts before it.
    for (const VariableReference& reference : mVariableRefs) {
      const auto next = std::ranges::upper_bound(mCommandStarts, reference.beginPos);
      if (next != mCommandStarts.end() && *next < reference.endPos) {
        fail_at(reference.beginPos, "Invalid variable reference");
      }
    }
  }

  void BindVariableRefsToBlocks() {
    auto& blocks = mParsed.mBlocks;
    std::size_t next = kMainBlock + 1;
    std::size_t current = kMainBlock;
    // Both lists are in text order, so one pass finds the innermost block around each reference.
    // With blocks at 10 to 40 and 50 to 90, a reference at 45 first moves `current` to the block
    // at 10, then climbs to the main block because 45 is past 40. The climb ends there at the
    // latest, as the main block ends with the text.
    for (const VariableReference& reference : mVariableRefs) {
      const std::size_t position = reference.beginPos;
      while (next < blocks.size() && position >= blocks[next].beginPos) current = next++;
      while (position >= blocks[current].endPos) current = blocks[current].parentBlockNo;
      // One inside a command comment names a variable, but is never written.
      if (position >= blocks[current].contentsBeginPos &&
          position < blocks[current].contentsEndPos) {
        // Appending keeps text order, which the output relies on to merge references with child
        // blocks.
        blocks[current].references.push_back(reference);
      }
    }
  }

  std::string_view mText;
  ParsedTemplate mParsed;
  std::vector<VariableReference> mVariableRefs;
  std::vector<std::size_t> mOpenBlocks;
  std::vector<std::size_t> mCommandStarts;
};

}  // namespace

ParsedTemplate CompileTemplate(std::string_view text) { return Parser(text).parse(); }

}  // namespace surveyscore
