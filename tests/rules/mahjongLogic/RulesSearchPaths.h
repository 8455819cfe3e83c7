#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "rules/mahjongLogic/MjResourceReader.h"
#include "support/SourceTree.h"

namespace mj::testing {

// The resource search paths of a program that runs the rules engine alone: a file is read from
// the first folder that holds it.
class RulesSearchPaths : public MjResourceReader {
 public:
  explicit RulesSearchPaths(std::vector<std::filesystem::path> folders)
      : folders_(std::move(folders)) {}

  std::optional<std::string> readResource(const std::string& name) const override {
    for (const auto& folder : folders_) {
      const std::filesystem::path path = folder / name;
      if (!std::filesystem::is_regular_file(path)) continue;
      std::ifstream in(path, std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      return text.str();
    }
    return std::nullopt;
  }

  // Puts the source tree's res/ folder on the search paths, as the client's own res/ would be.
  static void useSourceResources() {
    MjResourceReader::bind(
        std::make_shared<RulesSearchPaths>(std::vector<std::filesystem::path>{MJ_SOURCE_DIR + "/res"}));
  }

 private:
  std::vector<std::filesystem::path> folders_;
};

}  // namespace mj::testing
