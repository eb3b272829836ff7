#pragma once

#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using Row = std::vector<std::string>;

/// Reads comma-separated values as a spreadsheet or R writes them.
class CsvReader {
 public:
  explicit CsvReader(const std::string& path) : mPath(path), mFile(path, std::ios::binary) {
    if (!mFile) fail_to_read();
  }

  /// Skips empty lines, but for those of a single column: there one is a blank field.
  std::optional<Row> next_row() {
    std::string text;
    do {
      if (!next_line(text)) return std::nullopt;
    } while (text.empty() && !mSingleColumn);
    mRowLine = mLine;

    Row row(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == ',') {
        row.emplace_back();
      } else if (text[i] == '"' && row.back().empty()) {
        row.back() = read_quoted(text, i);
      } else {
        row.back() += text[i];
      }
    }
    mSingleColumn = row.size() == 1;
    return row;
  }

  /// Blames the row that was read last.
  [[noreturn]] void fail(const std::string& fault) const {
    throw std::runtime_error(mPath + ", line " + std::to_string(mRowLine) + ": " + fault);
  }

 private:
  [[noreturn]] void fail_to_read() const { throw std::runtime_error("cannot read " + mPath); }

  bool next_line(std::string& text) {
    std::getline(mFile, text);
    if (mFile.bad()) fail_to_read();
    if (++mLine == 1 && text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);  // A byte-order mark.
    if (text.ends_with('\r')) text.pop_back();
    return !mFile.fail();
  }

  /// From the opening quote at `i` to the closing one, which may be on a later line.
  std::string read_quoted(std::string& text, std::size_t& i) {
    std::string field;
    for (++i;; ++i) {
      if (i == text.size()) {
        std::string more;
        if (!next_line(more)) fail("a quoted field is never closed");
        text += '\n' + more;
      }
      if (text[i] == '"' && text[i + 1] != '"') return field;
      if (text[i] == '"') ++i;
      field += text[i];
    }
  }

  std::string mPath;
  std::ifstream mFile;
  std::size_t mLine = 0;
  std::size_t mRowLine = 1;
  bool mSingleColumn = false;
};

inline std::string csv_line(const Row& row) {
  std::string line;
  for (const std::string& field : row) {
    const std::string quote = field.find_first_of(",\"\r\n") == std::string::npos ? "" : "\"";
    line += quote;
    for (const char c : field) line.append(c == '"' ? 2 : 1, c);
    line += quote + (&field == &row.back() ? '\n' : ',');
  }
  return line;
}
