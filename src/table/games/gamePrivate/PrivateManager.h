#pragma once
#include <cstdint>
#include <optional>

#include "table/games/GameManagerBase.h"
#include "platform/base/Table.h"

namespace mj {

// The private rooms. Not built yet: the host whose room is entered is kept, and the room requests
// are only logged; each reports that it went out.
class PrivateManager : public GameManagerBase {
 public:
  // The host of the room entered; 0 means none.
  std::int64_t getHostId() const { return hostId_; }
  virtual void setHostId(std::int64_t hostId) { hostId_ = hostId; }

  // Answers the invitation of the host into his room.
  virtual bool requestDealInviteEnterRoom(bool accept, std::int64_t hostId);
  virtual bool requestEnterRoom(std::int64_t hostId, int type, int position);
  // Leaves the room entered.
  virtual bool requestExitRoom();
  // The room's permissions (absent when not set) and the player's auto-buy of hearts.
  virtual bool requestPrivateSettingRoom(std::int64_t uid, std::optional<int> applyFriendAuth,
                                         std::optional<int> enterRoomAuth, bool autopay);

 private:
  std::int64_t hostId_ = 0;
};

}  // namespace mj
