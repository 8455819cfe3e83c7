// The round base knows no rule family: no file of the base folder includes a family's header.
// The variant registry is the one place that knows the families.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "support/SourceTree.h"

namespace mj {
namespace {

namespace fs = std::filesystem;

// Each include line of the file that names a family, as "file: line".
std::vector<std::string> familyIncludes(const fs::path& file) {
  static const char* const kFamilyMarks[] = {"mjGuoBiao/", "mjDaZhong/", "mjErRen/", "mjSiChuan", "mjGuiYang",
                                              "GuoBiao", "DaZhong", "ErRen", "SiChuan", "GuiYang"};
  std::vector<std::string> found;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("#include", 0) != 0) continue;
    for (const char* mark : kFamilyMarks) {
      if (line.find(mark) != std::string::npos) {
        found.push_back(file.filename().string() + ": " + line);
        break;
      }
    }
  }
  return found;
}

TEST(SeatBaseNeutrality, NoBaseFileIncludesAFamilyHeader) {
  const fs::path base = fs::path(MJ_SOURCE_DIR) / "src/table/seat";
  ASSERT_TRUE(fs::is_directory(base)) << base;
  std::vector<std::string> offending;
  int scanned = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(base)) {
    const fs::path& file = entry.path();
    if (!entry.is_regular_file() || (file.extension() != ".h" && file.extension() != ".cpp")) continue;
    if (file.stem() == "SeatVariantRegistry") continue;
    ++scanned;
    for (std::string& hit : familyIncludes(file)) offending.push_back(std::move(hit));
  }
  EXPECT_GT(scanned, 20) << "the base folder was not found where expected";
  std::string list;
  for (const std::string& hit : offending) list += "\n  " + hit;
  EXPECT_TRUE(offending.empty()) << "base files that include a family:" << list;
}

}  // namespace
}  // namespace mj
