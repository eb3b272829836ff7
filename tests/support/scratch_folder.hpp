/*
 * Gives a test its own folder on disk, with helpers that take names relative to it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace surveyscore {

/// A new temporary folder, removed with all that it holds.
class ScratchFolder {
 public:
  ScratchFolder() : mPath(std::filesystem::temp_directory_path() / "surveyscore-XXXXXX") {
    // mkdtemp writes the final name over the X's in mPath, so path() is right only after it.
    if (mkdtemp(mPath.data()) == nullptr) throw std::runtime_error("cannot create " + mPath);
  }
  // A copy would remove the same folder a second time.
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder() { std::filesystem::remove_all(mPath); }

  std::string path(const std::string& name = "") const { return mPath + '/' + name; }
  bool has(const std::string& name) const { return std::filesystem::exists(path(name)); }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(path(name), std::ios::binary) << text;
  }
  // A missing file also reads as empty text; has() tells the two apart.
  std::string read(const std::string& name) const {
    std::ostringstream text;
    text << std::ifstream(path(name), std::ios::binary).rdbuf();
    return text.str();
  }

 private:
  std::string mPath;
};

}  // namespace surveyscore
