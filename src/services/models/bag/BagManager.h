#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/models/bag/BagTabData.h"
#include "services/models/bag/CardBackgroundData.h"
#include "services/models/bag/MergeData.h"
#include "services/models/base/ManagerBase.h"
#include "services/models/equip/DeskData.h"
#include "services/models/equip/EquipBuffData.h"
#include "services/models/equip/EquipData.h"
#include "services/models/equip/EquipEvaluationData.h"
#include "services/models/equip/EquipPartData.h"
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
  virtual ItemDataPtr getEquipWithPartId(int) { return nullptr; }
  // The worn item of that item id; none while the worn equipment is not kept.
  virtual ItemDataPtr getEquipWithItemId(int) { return nullptr; }
  virtual InstallCheck isEnableInstall(const ItemData& item) { return {false, item.getLevel()}; }
  // None before the first bag answer and after a disconnect.
  const std::optional<ItemDataArr>& getAllItemData() const { return allItemData_; }
  void setAllItemData(std::optional<ItemDataArr> items) { allItemData_ = std::move(items); }

  // The item installed in an equipment part; none takes it off.
  void setInstalledItemId(int partId, std::optional<int> itemId);
  std::optional<int> getInstalledItemId(int partId) const;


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
  std::optional<ItemDataArr> allItemData_;

  // ---- bag tables and slot queries (BagManagerTables.cpp) ----
 public:
  using BagTabDataArr = std::vector<BagTabDataPtr>;
  // Each table map is built from its table on first use and forgotten by reloadConfig.
  const std::map<int, EquipPartDataPtr>& getEquipPartDataDict() const;
  EquipPartDataPtr getEquipPartDataWithId(std::optional<int> partId) const;
  const std::map<int, EquipBuffDataPtr>& getEquipBuffDataDict() const;
  EquipBuffDataPtr getEquipBuffDataWithId(std::optional<int> itemId) const;
  const std::map<int, EquipEvaluationDataPtr>& getEquipEvaluationDataDict() const;
  // 0 for an id without a row, and for none.
  int getEquipEvaluationWithId(std::optional<int> itemId) const;
  const std::map<int, MergeDataPtr>& getMergeDataDict() const;
  virtual MergeDataPtr getMergeDataWithId(int fragmentId);
  // Sorted by seq.
  const BagTabDataArr& getBagTabDataArr() const;
  BagTabDataPtr getTabDataWithId(int tid) const;
  const std::map<int, DeskDataPtr>& getDeskDataDict() const;
  DeskDataPtr getDefaultDeskData() const;
  // The cloth of the item worn in slot 4, the default cloth when slot 4 is empty, none when the
  // worn item has no row.
  DeskDataPtr getCurrentDeskData() const;
  const std::map<int, CardBackgroundData>& getCardBackgroundDataDict() const;
  std::optional<CardBackgroundData> getDefaultCardBackgroundData() const;
  // The same for card backs and slot 5.
  std::optional<CardBackgroundData> getCurrentCardBackgroundData() const;

  // The lowest slot taking that type (6 for the secret books); none for a type no slot takes.
  std::optional<int> getPartIdWithType(std::optional<int> type) const;
  // The slot an install of that type goes to: the first slot of the type, replaced by every later
  // empty one (a secret book goes to 7 while 7 is empty, else to 6).
  virtual std::optional<int> getEnableInstallPartIdWithType(int type);
  // The bag items that fit the slot (slot 7 also takes slot 6's books), leaving out the book worn
  // in the other book slot; none without a slot or without a bag.
  std::optional<ItemDataArr> getItemDataArrWithPartId(std::optional<int> partId);
  // The slot is empty and one of its items may be worn now.
  bool isEmptyPartAndEnableInstall(int partId);
  // The bag items of these types, leaving out every worn item; none without types or bag.
  std::optional<ItemDataArr> getItemDataArrWithTypeList(const pf::Table& types);
  // The bag items with these ids in the list's order; none for no ids.
  std::optional<ItemDataArr> getItemDataArrWithIdList(const std::vector<int>& ids) const;

  // Forgets the loaded tables and their maps, so that the next use reads them again.
  void reloadConfig() override;

 private:
  struct Tables;
  Tables& tables() const;
  bool isWornElsewhere(const ItemData& entry, int itemId) const;
  std::shared_ptr<Tables> tables_;
};

}  // namespace mj
