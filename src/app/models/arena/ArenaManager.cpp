#include "app/models/arena/ArenaManager.h"

#include "app/utils/Log.h"

namespace mj {

void ArenaManager::requestArenaLevelInfo() {
  print_manager("ArenaManager:requestArenaLevelInfo");
}

void ArenaManager::clearArenaLevelData() {
  print_manager("ArenaManager:clearArenaLevelData");
}

void ArenaManager::setArenaTeamId(const std::optional<std::string>&) {
  print_manager("ArenaManager:setArenaTeamId");
}

void ArenaManager::setSelectedRoomId(int roomId) {
  print_manager("ArenaManager:setSelectedRoomId %d", roomId);
}

}  // namespace mj
