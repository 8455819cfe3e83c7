// The README's layout table names each layer's folder; each of those folders says what it holds in
// a README.md of its own, as the README promises.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/SourceTree.h"

namespace {

namespace fs = std::filesystem;

TEST(FolderReadmeTest, EveryLayerFolderOfTheLayoutTableHasItsReadme) {
  std::ifstream readme(fs::path(MJ_SOURCE_DIR) / "README.md");
  ASSERT_TRUE(readme) << "README.md";
  // A row of the table: | `src/platform/base/` | `platform_base` | ... |
  const std::regex row(R"(^\| `(src/[^`]*/)` \| `[^`]+` \|)");
  std::vector<std::string> folders, missing;
  for (std::string line; std::getline(readme, line);) {
    std::smatch match;
    if (!std::regex_search(line, match, row)) continue;
    folders.push_back(match[1]);
    if (!fs::is_regular_file(fs::path(MJ_SOURCE_DIR) / match[1].str() / "README.md")) missing.push_back(match[1]);
  }
  EXPECT_GE(folders.size(), 9u) << "the table's rows are found";
  EXPECT_EQ(missing, std::vector<std::string>{});
}

}  // namespace
