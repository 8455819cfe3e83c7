#pragma once
#include "services/models/base/ManagerBase.h"
#include "platform/base/Table.h"

namespace mj {

// VIP levels. Not built yet: no level has a row, so a profile's VIP level changes no look; there is
// no local data to clear.
class VipManager : public ManagerBase {
 public:
  // Its red point: nothing is unread until the feature is built.
  virtual bool getIsHasUnread() { return false; }
  virtual int getUnreadNum() { return 0; }
  // The VIP row of that level as {icon, nicknameColor}; none when the level has no row.
  virtual pf::Table changeVipInfo(int vipLevel, int vipPoint);
  virtual void clearOldLocalData();
};

}  // namespace mj
