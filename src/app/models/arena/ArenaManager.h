#pragma once
#include <optional>
#include <string>

#include "app/models/base/ManagerBase.h"

namespace mj {

// The arena. Not built yet: the level request and the team and room the profile names are only
// logged; there are no level data to clear.
class ArenaManager : public ManagerBase {
 public:
  virtual void requestArenaLevelInfo();
  virtual void clearArenaLevelData();
  virtual void setArenaTeamId(const std::optional<std::string>& teamId);
  virtual void setSelectedRoomId(int roomId);
};

}  // namespace mj
