/*
 * Tests the template engine from parsing to output. Most tests build template text with open(),
 * close() and block(), parse it, set variables and add block instances, then compare the generated
 * text. Faults are checked by error number and message, and file handling is tried in a scratch
 * folder. The main rule under test is that an added block keeps the variable values of that moment
 * and waits for the next instance of its parent.
 */
#include "templating/page_template.hpp"

#include <sys/resource.h>

#include <csignal>

#include "support/scratch_folder.hpp"
#include "support/testing.hpp"

namespace surveyscore {
namespace {

using testing::StartsWith;

// The tag is 21 characters longer than the name and that of close() 19, which gives the offsets
// expected below: open("a") is 22 long and block("a", "") is 42.
std::string open(const std::string& name) { return "<!-- $BeginBlock " + name + " -->"; }
std::string close(const std::string& name) { return "<!-- $EndBlock " + name + " -->"; }
std::string block(const std::string& name, const std::string& contents) {
  return open(name) + contents + close(name);
}

PageTemplate parsed(const std::string& text) {
  PageTemplate page;
  page.TemplateString(text);
  return page;
}

/// The message of the template error that a call raises.
template <typename Call>
std::string message_of(Call call) {
  // If the call raises nothing, the number is 0 and the check below fails, so a bare call to
  // message_of also proves that there was an error.
  const Error error = error_of(call);
  EXPECT_EQ(error.number(), 0x80040000) << error.what();
  return error.what();
}

TEST(TemplateSyntax, NamesEachFaultAndItsOffset) {
  // Offsets count bytes from 0, so the two-byte character before "${  }" puts that fault at 2.
  // Names are compared without regard to case, and a reference may not run across a block tag.
  const std::tuple<std::string, std::string, int> cases[] = {
      {"<!-- $x --> ${a", "Invalid variable reference", 12},
      {"\xc3\xa9${  }", "Empty variable name", 2},
      {"a<!-- b", "Invalid HTML comment", 1},
      {"<!--> -->", "Invalid HTML comment", 0},
      {"<!---> -->", "Invalid HTML comment", 0},
      {"<!-- ${x} -->", "Unknown command \"${x}\"", 0},
      {open(""), "Missing block name in $BeginBlock command", 0},
      {open("a\n"), "Extra parameter in $BeginBlock command", 0},
      {open("a") + open("A"), "Multiple use of same block name", 22},
      {open("$internalmainblock$"), "Multiple use of same block name", 0},
      {close(""), "Missing block name in $EndBlock command", 0},
      {close("a b"), "Extra parameter in $EndBlock command", 0},
      {close("a"), "Undefined block name \"a\" in $EndBlock command", 0},
      {block("a", "") + close("A"), "Multiple $EndBlock command for block \"A\"", 42},
      {open("a") + open("b") + close("a"),
       "Block nesting level mismatch at $EndBlock command for block \"a\"", 44},
      {"${t " + block("r", "${a}${a}${b}"), "Invalid variable reference", 0},
      {block("r", "${a") + "}", "Invalid variable reference", 22},
  };
  for (const auto& [text, fault, offset] : cases) {
    const std::string& source = text;
    EXPECT_EQ(message_of([&] { parsed(source); }),
              fault + " in template at offset " + std::to_string(offset) + ".");
  }
  // The unclosed block is reported ahead of the broken reference, the outer block is the one
  // named, and the message has no offset.
  EXPECT_EQ(message_of([] { parsed("${t " + open("a") + open("b") + "}"); }),
            "Missing $EndBlock command in template for block \"a\".");
}

TEST(TemplateSyntax, HoldsToItsLimits) {
  std::string nested;
  // Each pass wraps the text so far, which makes 49 levels with "0" innermost. One more level is
  // too many.
  for (int depth = 0; depth < 49; ++depth) nested = block(std::to_string(depth), nested);
  EXPECT_ERROR(0, parsed(nested));
  EXPECT_THAT(message_of([&] { parsed(block("x", nested)); }),
              StartsWith("Block nesting overflow"));

  // With the one set here, the loop makes 16,447 references and 16,446 blocks, the most that fit.
  // References count one by one, even though they all name the same variable.
  std::string references = "${a}";
  std::string blocks;
  for (int i = 1; i < 16'447; ++i) {
    references += "${a}";
    blocks += block(std::to_string(i), "");
  }
  EXPECT_ERROR(0, parsed(references + blocks));
  EXPECT_ERROR(6, parsed(references + "${a}"));
  EXPECT_ERROR(6, parsed(blocks + block("x", "")));

  // The length is taken between the comment marks: "a " and 32,765 more make 32,767, which passes.
  // Without a blank in the text, even 32,767 is too long.
  EXPECT_ERROR(0, parsed("<!--a " + std::string(32'765, 'x') + "-->"));
  EXPECT_ERROR(6, parsed("<!--a " + std::string(32'766, 'x') + "-->"));
  EXPECT_ERROR(6, parsed("<!--" + std::string(32'767, 'x') + "-->"));

  PageTemplate page = parsed(block("a", "."));
  // AddBlock is called outside error_of, so the overflow has to come from generating the output.
  // ResetData drops the instances of the earlier pass but keeps the parsed template.
  for (const int instances : {32'767, 32'768}) {
    page.ResetData();
    for (int i = 0; i < instances; ++i) page.AddBlock("a");
    EXPECT_EQ(error_of([&] { page.GenerateOutputToString(); }).number(),
              instances == 32'767 ? 0U : 6U);
  }
}

// A reference ends at the first "}", so "${a${b}" names the variable "a${b". Blanks around a name
// and its case do not matter, and comments that hold no command are copied to the output.
TEST(PageTemplate, ReplacesReferencesAndNothingElse) {
  PageTemplate page = parsed(
      "${ Title }}${TITLE}<!-- x ${a${b} --><!---->\xff<!--\n$beginblock ${c}--><!--$ENDBLOCK "
      "${c}-->");
  // This value looks like template text but must come out as it is; x does not become a variable.
  page.SetVariable("title", "${x}<!--");
  page.SetVariable("a${b", "1");
  // The reference inside the block tags defines c, but tags are not written out. The block itself
  // is named "${c}" literally.
  page.SetVariable("c", "never written");
  page.AddBlock("${c}");
  EXPECT_EQ(page.GenerateOutputToString(), "${x}<!--}${x}<!--<!-- x 1 --><!---->\xff");
  EXPECT_FALSE(page.VariableExists("x"));
  EXPECT_EQ(message_of([&] { page.SetVariable("X", ""); }),
            "Variable \"X\" not defined in template.");
  EXPECT_EQ(message_of([&] { page.AddBlock("X"); }), "Block \"X\" not defined in template.");
}

// Cells a and b go to row 1, row 2 gets none and c goes to row 3. Cell z has no later row yet, so
// it is left out, while the main block, added on output, shows z as the current value of v.
TEST(PageTemplate, TiesEachInstanceToTheNextOfItsParent) {
  PageTemplate page = parsed("${v}[" + block("row", "(" + block("cell", "${v}") + ":${v})") + "]");
  for (const auto& [value, name] : {std::pair{"a", "cell"},
                                    {"b", "CELL"},
                                    {"1", "row"},
                                    {"2", "row"},
                                    {"c", "cell"},
                                    {"3", "row"},
                                    {"z", "cell"}}) {
    page.SetVariable("v", value);
    page.AddBlock(name);
  }
  EXPECT_EQ(page.GenerateOutputToString(), "z[(ab:1)(:2)(c:3)]");

  // The main instance already exists, so generating again adds none and row 4 stays out. Adding
  // the main block by hand takes up row 4 along with the waiting cell z.
  page.SetVariable("v", "4");
  page.AddBlock("row");
  EXPECT_EQ(page.GenerateOutputToString(), "z[(ab:1)(:2)(c:3)]");
  page.AddBlock("$InternalMainBlock$");
  EXPECT_EQ(page.GenerateOutputToString(), "z[(ab:1)(:2)(c:3)]4[(z:4)]");
  // The variables are emptied too, so the main block added on the next output is only "[]".
  page.ResetData();
  EXPECT_EQ(page.GenerateOutputToString(), "[]");
}

// A file that cannot be read leaves the earlier template in use. A failed parse keeps the new text
// but makes the template invalid, and ResetData does not undo that.
TEST(PageTemplate, SurvivesAFailedLoadButNotAFailedParse) {
  const ScratchFolder folder;
  PageTemplate page = parsed("${a}");
  EXPECT_EQ(message_of([&] { page.ReadTemplateFromFile(folder.path("none")); }),
            "Error while reading " + folder.path("none") + ". No such file or directory");
  EXPECT_THAT(message_of([&] { page.ReadTemplateFromFile(folder.path()); }),
              StartsWith("Error while reading"));
  EXPECT_TRUE(page.VariableExists("a"));

  message_of([&] { page.TemplateString("${"); });
  EXPECT_EQ(page.TemplateString(), "${");
  page.ResetData();
  EXPECT_EQ(message_of([&] { page.VariableExists("a"); }), "Template not valid.");
  // The old contents are gone afterwards: the file is emptied even though there is no valid
  // template to write.
  folder.write("page", "old");
  EXPECT_EQ(message_of([&] { page.GenerateOutputToFile(folder.path("page")); }),
            "Error while writing file " + folder.path("page") + ". Template not valid.");
  EXPECT_TRUE(folder.has("page") && folder.read("page").empty());
}

TEST(PageTemplate, ReportsAFileThatCannotBeReplaced) {
  const ScratchFolder folder;
  // A folder stands where the output file should go, so there is something in the way that cannot
  // be replaced.
  std::filesystem::create_directory(folder.path("taken"));
  PageTemplate page = parsed("text");
  EXPECT_THAT(message_of([&] { page.GenerateOutputToFile(folder.path("taken")); }),
              StartsWith("Error while deleting old version of " + folder.path("taken") + ". "));
  EXPECT_THAT(message_of([&] { page.GenerateOutputToFile(folder.path("none/page")); }),
              StartsWith("Unable to open file " + folder.path("none/page") + ". "));
}

TEST(PageTemplate, ReportsAShortWrite) {
  const ScratchFolder folder;
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // Only the soft limit is lowered; the hard one stays, so that the old value can be set again.
  const rlimit tenBytes{10, before.rlim_max};
  // By default this signal ends the process when a write passes the limit. Once it is ignored, the
  // write fails with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  for (const std::size_t size : {100U, 100'000U}) {  // One fails at the close, the other before.
    PageTemplate page = parsed(std::string(size, 'x'));
    setrlimit(RLIMIT_FSIZE, &tenBytes);
    const Error error = error_of([&] { page.GenerateOutputToFile(folder.path("page")); });
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_EQ(error.number(), 61U);
    EXPECT_THAT(error.what(), StartsWith("Error while writing file " + folder.path("page") + ". "));
    // The part written before the failure stays on disk.
    EXPECT_EQ(folder.read("page").size(), 10U);
  }
}

}  // namespace
}  // namespace surveyscore
