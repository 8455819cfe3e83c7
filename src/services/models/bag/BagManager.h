#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "services/models/bag/CardBackgroundData.h"
#include "services/models/base/ManagerBase.h"
#include "services/models/item/ItemData.h"
#include "services/network/SocketClient.h"
#include "platform/base/Table.h"

namespace mj {

// The bag. Not built yet: the login's requests for the item table, the bag and the equipment are
// only logged; there is no local data to clear. Until the equipment answer is read, the installed
// items are set directly (setInstalledItemId), which is what the card back is looked up from. It
// keeps whether bag and equipment have loaded, the run's expiry report and the flags of the expiry
// reminders.
class BagManager : public ManagerBase {
 public:
  // Its red point: nothing is unread until the feature is built.
  virtual bool getIsHasUnread() { return false; }
  virtual int getUnreadNum() { return 0; }
  // Mail (or items) holding real goods, or phone credit, show that word on the point.
  virtual bool getHasReal() { return false; }
  virtual bool getHasHuafei() { return false; }
  // Items that ran out (kind 0), held once with one day left (1), equipped with two or three days
  // left (3).
  struct OverItems {
    pf::Table items;
    int kind;
  };

  virtual void requestItemConfig(int uid);
  virtual void requestBagInfo(int uid);
  virtual void requestEquipInfo(int uid);
  virtual void clearOldLocalData();

  // The merge rule of a fragment: that many fragments make mergeCount of the item mergeId.
  struct MergeData {
    long long count = 0;
    int mergeId = 0;
    long long mergeCount = 0;
  };
  // Whether the item may be worn now, and the level it needs.
  struct InstallCheck {
    bool enable = false;
    int level = 0;
  };
  // The bag's requests, answered on the bus once the bag is built; until then each is only logged
  // and counts as sent. No merge rule and no worn item are known yet, and nothing may be worn.
  virtual void didLookItem(int itemId);
  virtual SendResult requestInstallEquip(std::int64_t uid, std::optional<int> partId, const ItemDataPtr& item);
  virtual SendResult requestUninstallEquip(std::int64_t uid, std::optional<int> partId, const ItemDataPtr& item);
  virtual SendResult requestUseItem(std::int64_t uid, int itemId);
  virtual SendResult requestMergeFragment(std::int64_t uid, int fragmentId, long long count, int mergeId,
                                          long long mergeCount);
  virtual SendResult requestSaleItem(std::int64_t uid, int itemId, long long count, long long price);
  virtual SendResult requestSaleTimeItem(std::int64_t uid, int itemId, long long count, long long price);
  virtual SendResult requestExchangeHuafei(std::int64_t uid, const ItemDataPtr& row, const std::string& phone);
  // The real-goods exchange of the item, sent to that address.
  virtual SendResult requestExchangeReal(std::int64_t uid, const ItemDataPtr& row, const std::string& phone,
                                         const std::string& name, const std::string& address);
  virtual std::optional<MergeData> getMergeDataWithId(int) { return std::nullopt; }
  virtual ItemDataPtr getEquipWithPartId(int) { return nullptr; }
  // The worn item of that item id; none while the worn equipment is not kept.
  virtual ItemDataPtr getEquipWithItemId(int) { return nullptr; }
  virtual InstallCheck isEnableInstall(const ItemData& item) { return {false, item.getLevel()}; }
  // The slot an item of that type is worn in.
  virtual std::optional<int> getEnableInstallPartIdWithType(int) { return std::nullopt; }

  // The item installed in an equipment part; none takes it off.
  void setInstalledItemId(int partId, std::optional<int> itemId);
  std::optional<int> getInstalledItemId(int partId) const;

  // The card-back record of the item installed in the card-back part, or record 0 when nothing is
  // installed there; none when the installed item has no record.
  std::optional<CardBackgroundData> getCurrentCardBackgroundData() const;

  bool getDidInitBag() const { return didInitBag_; }
  void setDidInitBag(bool loaded) { didInitBag_ = loaded; }
  bool getDidInitEquip() const { return didInitEquip_; }
  void setDidInitEquip(bool loaded) { didInitEquip_ = loaded; }
  // The run's expiry report; none while nothing expires.
  std::optional<OverItems> getOverShowItemsInfo() const { return overItems_; }
  void setOverShowItemsInfo(std::optional<OverItems> report) { overItems_ = std::move(report); }
  bool getDidShowOneDayItems() const { return didShowOneDay_; }
  void setDidShowOneDayItems(bool shown) { didShowOneDay_ = shown; }
  // Held for the day.
  bool getDidShowThreeDayItems() const { return didShowThreeDay_; }
  void setDidShowThreeDayItems(bool shown) { didShowThreeDay_ = shown; }
  bool getDidShowOverItemsAlert() const { return didShowOverItems_; }
  void setDidShowOverItemsAlert(bool shown) { didShowOverItems_ = shown; }
  void didChangeDay() override { didShowThreeDay_ = false; }

 private:
  bool didInitBag_ = false;
  bool didInitEquip_ = false;
  std::optional<OverItems> overItems_;
  bool didShowOneDay_ = false;
  bool didShowThreeDay_ = false;
  bool didShowOverItems_ = false;
  std::map<int, int> installed_;  // item id by part id
};

}  // namespace mj
