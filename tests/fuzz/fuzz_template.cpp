// Parses any text, fills it using its own words as names, and writes it twice.

#include <surveyscore/error.hpp>

#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "templating/page_template.hpp"

using surveyscore::Error;
using surveyscore::PageTemplate;

namespace {

void fill(PageTemplate& page, const std::string& text) {
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    if (word.starts_with("${")) word = word.substr(2, word.find('}') - 2);
    if (page.VariableExists(word)) page.SetVariable(word, "value");
    try {
      page.AddBlock(word);
    } catch (const Error&) {  // Most words name no block.
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(data, data + size);
  PageTemplate page;
  try {
    page.TemplateString(text);
  } catch (const Error&) {
    return 0;
  }
  fill(page, text);
  const std::string output = page.GenerateOutputToString();
  if (output != page.GenerateOutputToString()) std::abort();
  if (text.find('$') == std::string::npos && output != text) std::abort();
  return 0;
}
