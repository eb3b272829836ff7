/*
 * Reads a whole file into a string, and replaces a file with text that a callback produces piece
 * by piece. System failures become Error objects that quote errno's message and, by the time they
 * reach the caller, name the file.
 */
#include "templating/text_file.hpp"

#include <unistd.h>
#include <surveyscore/error.hpp>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <system_error>

namespace surveyscore {
namespace {

// Closes the file when an exception leaves early. Where the result of closing matters, the code
// releases the pointer and calls fclose itself.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

/// Explains the failure that errno holds.
[[noreturn]] void fail(const char* action, const std::string& fileName) {
  const std::string description = std::generic_category().message(errno);
  throw Error(Error::kTemplate, action + fileName + ". " + description);
}

Error write_failure() {
  const bool full = errno == ENOSPC || errno == EDQUOT || errno == EFBIG;
  return {full ? Error::kDiskFull : Error::kWriteFailed, std::generic_category().message(errno)};
}

// Deleting first, not truncating, gives a new file: other hard links keep the old contents, and a
// symbolic link is replaced, not followed. ENOENT and ENOTDIR are passed over, leaving fopen to
// report a bad path.
File create_anew(const std::string& fileName) {
  // Not std::remove, which would take an empty folder of that name too.
  if (unlink(fileName.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR) {
    fail("Error while deleting old version of ", fileName);
  }
  File file(std::fopen(fileName.c_str(), "wb"));
  if (!file) fail("Unable to open file ", fileName);
  return file;
}

}  // namespace

std::string LoadTextFile(const std::string& fileName) {
  constexpr const char* kAction = "Error while reading ";
  File file(std::fopen(fileName.c_str(), "rb"));
  if (!file) fail(kAction, fileName);
  std::string text;
  std::array<char, 4096> buffer{};
  // A count of 0 means the end or an error; ferror tells them apart below.
  while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), file.get())) {
    text.append(buffer.data(), count);
  }
  if (std::ferror(file.get()) != 0 || std::fclose(file.release()) != 0) fail(kAction, fileName);
  return text;
}

void ReplaceTextFile(const std::string& fileName,
                     const std::function<void(const TextSink&)>& produce) {
  File file = create_anew(fileName);
  // Kept until the file is closed, then raised again under the same number with the file's name. A
  // failure to close replaces an earlier one.
  std::optional<Error> failure;
  try {
    produce([&](std::string_view piece) {
      if (std::fwrite(piece.data(), 1, piece.size(), file.get()) != piece.size())
        throw write_failure();
    });
  } catch (const Error& error) {
    failure = error;
  }
  // A full disk often shows only now, when the last buffer is flushed.
  if (std::fclose(file.release()) != 0) failure = write_failure();
  if (failure) {
    throw Error(failure->number(), "Error while writing file " + fileName + ". " + failure->what());
  }
}

}  // namespace surveyscore
