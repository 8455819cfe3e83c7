#include "services/models/arena/ArenaManager.h"

#include "services/configs/IdConfig.h"
#include "services/utils/Log.h"

namespace mj {

void ArenaManager::requestArenaLevelInfo() {
  print_manager("ArenaManager:requestArenaLevelInfo");
}

void ArenaManager::clearArenaLevelData() {
  print_manager("ArenaManager:clearArenaLevelData");
}

int ArenaManager::getLevelChange() const {
  const auto level = [](const pf::Table& data) -> std::optional<int> {
    if (!data.is_object() || !data.contains("level") || !data["level"].is_number_integer()) return std::nullopt;
    return data["level"].get<int>();
  };
  const auto old = level(oldLevelData_);
  const auto now = level(levelData_);
  return old && now ? *now - *old : 0;
}

void ArenaManager::setArenaTeamId(const std::optional<std::string>& teamId) {
  print_manager("ArenaManager:setArenaTeamId");
  arenaTeamId_ = teamId;
}

void ArenaManager::setSelectedRoomId(int roomId) {
  print_manager("ArenaManager:setSelectedRoomId %d", roomId);
  selectedRoomId_ = roomId;
}

void ArenaManager::clearTeamData() {
  print_manager("ArenaManager:clearTeamData");
  arenaTeamId_.reset();
}

void ArenaManager::requestArenaEnterTeam() {
  print_manager("ArenaManager:requestArenaEnterTeam");
}

int ArenaManager::getTeamStatus() const {
  const auto team = getArenaTeamData();
  return team && team->is_object() ? team->value("status", kArenaInit) : kArenaInit;
}

void ArenaManager::requestArenaDealInviteTeam(const pf::Table& fromUid, const pf::Table& teamId,
                                              const pf::Table& roomId, bool accept) {
  print_manager("ArenaManager:requestArenaDealInviteTeam %s %s %s %d", fromUid.dump(), teamId.dump(), roomId.dump(),
                accept ? 1 : 0);
}

void ArenaManager::requestArenaLeaveTeam() {
  print_manager("ArenaManager:requestArenaLeaveTeam");
}

}  // namespace mj
