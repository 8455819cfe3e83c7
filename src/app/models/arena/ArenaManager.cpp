/*
 * Keeps the chosen arena team and room, and works out the level change between two level records.
 * The requests only write a log line.
 */
#include "app/models/arena/ArenaManager.h"

#include "app/utils/Log.h"

namespace mj {

void ArenaManager::requestArenaLevelInfo() {
  print_manager("ArenaManager:requestArenaLevelInfo");
}

void ArenaManager::clearArenaLevelData() {
  print_manager("ArenaManager:clearArenaLevelData");
}

// Subtracts the old level from the current one: 3 to 5 gives 2, 5 to 4 gives -1. A 0 means either
// no change or that one of the records has no usable level.
int ArenaManager::getLevelChange() const {
  const auto level = [](const pf::Table& data) -> std::optional<int> {
    // The level is read only once the record is known to be an object that has one; a fraction or
    // a text counts as no level.
    if (!data.is_object() || !data.contains("level") || !data["level"].is_number_integer()) return std::nullopt;
    return data["level"].get<int>();
  };
  const auto old = level(oldLevelData_);
  const auto now = level(levelData_);
  return old && now ? *now - *old : 0;
}

void ArenaManager::setArenaTeamId(const std::optional<std::string>& teamId) {
  print_manager("ArenaManager:setArenaTeamId");
  // An empty optional clears the team.
  arenaTeamId_ = teamId;
}

void ArenaManager::setSelectedRoomId(int roomId) {
  print_manager("ArenaManager:setSelectedRoomId %d", roomId);
  selectedRoomId_ = roomId;
}

void ArenaManager::requestArenaEnterTeam() {
  print_manager("ArenaManager:requestArenaEnterTeam");
}

}  // namespace mj
