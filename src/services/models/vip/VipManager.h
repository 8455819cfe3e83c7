#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/base/Table.h"
#include "services/models/base/ManagerBase.h"
#include "services/models/vip/VipData.h"
#include "services/network/SocketClient.h"

namespace mj {

class RequestBase;

// The player's VIP standing. The level table gives each level its threshold, rights and badge; the
// profile answers and the VIP point push give the player's level and points. The manager remembers
// where the last change started (the old level, points and bar maximum) so that the pay dialogs
// and the level-up effect can animate from there, and it keeps today's VIP gift as the server
// lists it, with the home menu's VIP red dot.
class VipManager : public ManagerBase {
 public:
  static constexpr const char* kDidVipIsHasUnread = "kDidVipIsHasUnread";
  static constexpr const char* kDidResponseVipDayGiftInfo = "didResponseVipDayGiftInfo";
  static constexpr const char* kDidResponseGetVipDayGift = "didResponseGetVipDayGift";
  static constexpr const char* kDidResponseVipAddLevel = "didResponseVipAddLevel";
  static constexpr const char* kOnPublishVipLevelUp = "onPublishVipLevelUp";
  // Raised with the level-up event after each point push: the store hears the point change by it.
  static constexpr const char* kOnPublishVipPointChange = "onPublishVipPointChange";
  static constexpr int kTopLevel = 8;

  void initPublishListener() override;
  void didChangeDay() override;
  void didUpdateConfig(const std::string&) override { reloadConfig(); }
  void reloadConfig() override;

  // The records of levels 1 to 8 in level order, built on first use.
  const std::vector<VipDataPtr>& getAllVipData() const;
  // The record of that level; none when the level does not exist.
  virtual VipDataPtr getVipDataByLevel(std::optional<int> level) const;
  // The record in use for the player's level (level 1's at level 0), carrying the player's points;
  // none before the first VIP information.
  virtual VipDataPtr getCurrentVipData() const { return current_; }
  virtual std::optional<int> getCurrentVipLevel() const { return currentLevel_; }
  // The first record in level order whose extra gold percent is above the percent; a blank record
  // (level 0, no extra gold) when none is.
  virtual VipDataPtr getAddGoldBeginLevelVipData(int percent) const;

  // The player's level and points: from a profile (the first two) or the point push (all four).
  // Returns the record in use, none when the level has no record.
  virtual VipDataPtr changeVipInfo(std::optional<int> level, std::optional<long long> points,
                                   std::optional<int> addLevel = std::nullopt,
                                   std::optional<long long> addPoints = std::nullopt);
  virtual void clearOldLocalData();

  // The level the badge and the level-up effect start from; the effect moves it when it ends.
  std::optional<int> getOldLevel() const { return oldLevel_; }
  void setOldLevel(std::optional<int> level) { oldLevel_ = level; }
  // Points and bar maximum before the latest change, and the points the last push brought.
  long long getOldVipInteal() const { return oldIntegral_; }
  long long getOldVipMaxInteal() const { return oldMaxIntegral_; }
  long long getVipUpAddIntegral() const { return upAddIntegral_; }
  // A VIP level rise that waits to be shown by the pay dialogs.
  bool getCanLevelUp() const { return canLevelUp_; }
  void setCanLevelUp(bool canLevelUp) { canLevelUp_ = canLevelUp; }

  // The online switch of the daily VIP gift.
  bool isOpenDayAward();
  virtual SendResult requestVipDayGiftInfo(std::optional<std::int64_t> uid);
  virtual SendResult requestGetVipDayGift(std::optional<std::int64_t> uid);
  // Today's gift lines as the server listed them; null before the first answer.
  const pf::Table& getCurrentVipDayGift() const { return dayGift_; }
  bool getHasVipDayGift() const { return hasDayGift_; }

  virtual bool getIsHasUnread();
  virtual int getUnreadNum() { return unreadNum_; }

  // Test and tool seams: a level table in place of the data files, and the standing as it would be
  // after a profile, without asking the server anything.
  void setVipDataList(const std::map<int, VipData>& levels);
  void setCurrentVip(int level, long long points);
  void setOldVip(std::optional<int> level, long long points, long long threshold);
  void setVipUpAddIntegral(long long points) { upAddIntegral_ = points; }
  void setDayGift(const pf::Table& items, bool waiting) {
    dayGift_ = items;
    hasDayGift_ = waiting;
  }

 private:
  void buildRecords() const;
  void askDayGift();
  void setRedDot(bool on);
  void onPointPush(const pf::Table& pushed);
  void onDayGiftInfo(RequestBase& answer, const pf::Table& sent);
  void onGetDayGift(RequestBase& answer, const pf::Table& sent);

  mutable std::optional<std::vector<VipDataPtr>> records_;
  std::optional<int> currentLevel_;
  VipDataPtr current_;
  pf::Table dayGift_;
  bool hasDayGift_ = false;
  std::optional<int> oldLevel_;
  bool canLevelUp_ = false;
  long long oldIntegral_ = 0;
  long long oldMaxIntegral_ = 0;
  long long upAddIntegral_ = 0;
  bool unread_ = false;
  int unreadNum_ = 0;
};

}  // namespace mj
