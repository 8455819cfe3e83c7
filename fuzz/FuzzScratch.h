#pragma once
// A folder of its own for one fuzzing process: the targets write each input as a real file there
// and load it through the program's own entry points. Gone when the process ends.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzzing {

class FuzzScratch {
 public:
  static FuzzScratch& get() {
    static FuzzScratch scratch;
    return scratch;
  }
  ~FuzzScratch() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  // The folder, ending with "/".
  const std::string& root() const { return root_; }

  // Writes the bytes at the relative path, creating its folders.
  std::string write(const std::string& relative, std::string_view bytes) const {
    const std::filesystem::path path = std::filesystem::path(root_) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }

  // Empties the folder, so that what one input left behind (copies, backups) does not reach the next.
  void clear() const {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root_, ec)) std::filesystem::remove_all(entry.path(), ec);
  }

 private:
  FuzzScratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mjfuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    root_ = pattern + "/";
  }
  std::string root_;
};

}  // namespace fuzzing
