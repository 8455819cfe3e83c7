#pragma once
#include <filesystem>
#include <random>
#include <string>
#include "support/SourceTree.h"

namespace testsupport {

// A fresh folder under the system temp directory, removed with its contents when the test ends.
class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("mjtest-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The folder as text with a trailing slash, the form the engine's writable path takes.
  std::string str() const { return path_.string() + "/"; }

 private:
  std::filesystem::path path_;
};

// Folder for pictures and other files that tests leave for people to look at.
inline std::filesystem::path testOutputDir() {
  std::filesystem::path dir = MJ_TEST_OUTPUT_DIR;
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace testsupport
