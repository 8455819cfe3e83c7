// Feeds arbitrary bytes to the data-table reader as one of the shipped table files, found through
// the search paths, and reads the table through its own accessors. The first byte picks the file.
// Nothing may crash, hang or read outside the input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzScratch.h"
#include "services/configs/fromExcel/ActionConfig.h"
#include "services/configs/fromExcel/GameParamsConfig.h"
#include "table/ai/AiKParamsManager.h"
#include "platform/base/PlatformLog.h"
#include "platform/files/FileUtils.h"

namespace {

void readActions() {
  mj::ActionConfig().reload();
  mj::actionName(1);
}

void readGameParams() {
  mj::GameParamsConfig().reload();
  mj::getParamValue("key");
}

// Each key is looked up again through both the robot and the player accessor, whichever file is
// under test, so one of the two lookups gets a table name of the other kind.
void readKTable(const char* name) {
  mj::AiKParamsManager& tables = mj::AiKParamsManager::getInstance();
  for (const auto& [k, row] : tables.getKTable(name)) {
    tables.getRobotRow(name, k);
    tables.getPlayerRow(name, k);
  }
}

void readCardLevels() { mj::AiKParamsManager::getInstance().getCardLevelWeights("CardLevelConfig20"); }

// Serves three files, yet one input writes just one of them, so the other two tables are asked for
// while their files are absent from the scratch folder.
void readSpecialPoints() {
  mj::AiKParamsManager& tables = mj::AiKParamsManager::getInstance();
  for (const auto& [count, row] : tables.getPphDict()) tables.getPphCount(count, 20);
  for (const auto& [count, row] : tables.getQdzDict()) tables.getQdzCount(count, 20);
  for (const auto& [count, row] : tables.getQysDict()) {
    tables.getQysCount(count, 20, false);
    tables.getQysCount(count, 20, true);
  }
}

struct TableFile {
  const char* path;
  void (*read)();
};

// The first input byte modulo the eight entries picks the row: 10 gives 10 % 8 = 2, the robot
// table. Reordering the rows changes which reader a saved input reaches.
const TableFile kFiles[] = {
    {"config/ActionConfig.json", readActions},
    {"config/GameParamsConfig.json", readGameParams},
    {"ai/RobotAiKConfig20.json", [] { readKTable("RobotAiKConfig20"); }},
    {"ai/PlayerAiKConfig20.json", [] { readKTable("PlayerAiKConfig20"); }},
    {"ai/CardLevelConfig20.json", readCardLevels},
    {"ai/SpecialPointPphConfig.json", readSpecialPoints},
    {"ai/SpecialPointQdzConfig.json", readSpecialPoints},
    {"ai/SpecialPointQysConfig.json", readSpecialPoints},
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  pf::setPlatformLogSink([](pf::LogLevel, const std::string&) {});
  pf::FileUtils::getInstance().setSearchPaths({fuzzing::FuzzScratch::get().root()});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // A one-byte input leaves an empty view, so an empty file is written and read.
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const fuzzing::FuzzScratch& scratch = fuzzing::FuzzScratch::get();
  scratch.clear();
  const TableFile& file = kFiles[data[0] % std::size(kFiles)];
  scratch.write(file.path, input);
  // The manager outlives one input, so it is reset before the read; tables held from an earlier
  // input could otherwise answer in place of the new file.
  mj::AiKParamsManager::reset();
  file.read();
  return 0;
}
