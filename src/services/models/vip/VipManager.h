#pragma once
#include <map>
#include <optional>

#include "platform/base/Table.h"
#include "services/models/base/ManagerBase.h"
#include "services/models/vip/VipData.h"

namespace mj {

// VIP levels. Not built yet: the level table and the player's VIP standing are whatever was set
// through the setters below (tests and the VIP feature set them); without them no level has a row,
// so a profile's VIP level changes no look, and there is no local data to clear.
class VipManager : public ManagerBase {
 public:
  // Its red point: nothing is unread until the feature is built.
  virtual bool getIsHasUnread() { return false; }
  virtual int getUnreadNum() { return 0; }
  // The VIP row of that level as {icon, nicknameColor}; none when the level has no row.
  virtual pf::Table changeVipInfo(int vipLevel, int vipPoint);
  virtual void clearOldLocalData();

  // The record of that level; none when the level does not exist.
  virtual VipDataPtr getVipDataByLevel(int level) const;
  // The record of the player's level (level 1's for level 0) carrying the player's points; none
  // before the first VIP information.
  virtual VipDataPtr getCurrentVipData() const;
  virtual std::optional<int> getCurrentVipLevel() const { return currentLevel_; }
  // The first record in level order whose extra gold percent is above the percent; a blank record
  // (level 0, no extra gold) when none is.
  virtual VipDataPtr getAddGoldBeginLevelVipData(int percent) const;

  // Level, points and threshold before the latest change of VIP points.
  std::optional<int> getOldLevel() const { return oldLevel_; }
  long long getOldVipInteal() const { return oldIntegral_; }
  long long getOldVipMaxInteal() const { return oldMaxIntegral_; }
  long long getVipUpAddIntegral() const { return upAddIntegral_; }
  // A VIP level rise that waits to be shown.
  bool getCanLevelUp() const { return canLevelUp_; }
  void setCanLevelUp(bool canLevelUp) { canLevelUp_ = canLevelUp; }

  // The level table, replacing the one before.
  void setVipDataList(const std::map<int, VipData>& levels);
  // The player's level and points, as the first VIP information sets them.
  void setCurrentVip(int level, long long points);
  void setOldVip(std::optional<int> level, long long points, long long threshold);
  void setVipUpAddIntegral(long long points) { upAddIntegral_ = points; }

 private:
  std::map<int, VipData> levels_;
  std::optional<int> currentLevel_;
  long long currentPoints_ = 0;
  std::optional<int> oldLevel_;
  long long oldIntegral_ = 0;
  long long oldMaxIntegral_ = 0;
  long long upAddIntegral_ = 0;
  bool canLevelUp_ = false;
};

}  // namespace mj
