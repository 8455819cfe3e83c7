#pragma once
#include <optional>
#include <string>

#include "app/models/base/ManagerBase.h"
#include "platform/base/Table.h"

namespace mj {

// The arena. Not built yet: the level request is only logged and there are no level data to
// clear; the team and room the profile names are kept, and no team record is held.
class ArenaManager : public ManagerBase {
 public:
  virtual void requestArenaLevelInfo();
  virtual void clearArenaLevelData();
  virtual void setArenaTeamId(const std::optional<std::string>& teamId);
  virtual void setSelectedRoomId(int roomId);
  const std::optional<std::string>& getArenaTeamId() const { return arenaTeamId_; }
  std::optional<int> getSelectedRoomId() const { return selectedRoomId_; }
  // The arena team record ({status, ...}), none while the arena is not built.
  virtual std::optional<pf::Table> getArenaTeamData() const { return std::nullopt; }
  virtual void requestArenaEnterTeam();

 private:
  std::optional<std::string> arenaTeamId_;
  std::optional<int> selectedRoomId_;
};

}  // namespace mj
