#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/models/bag/CardBackgroundData.h"
#include "services/models/bag/ItemTimeOverData.h"
#include "services/models/base/ManagerBase.h"
#include "services/models/equip/EquipData.h"
#include "services/models/item/AwardData.h"
#include "services/models/item/ItemData.h"
#include "services/network/SocketClient.h"
#include "platform/base/Table.h"
#include "platform/engine/Timer.h"

namespace mj {

class GameState;
class RequestBase;

// What the player holds, always as the server says: the bag (item ids with counts), the equipment
// in the seven slots, the bag's red point and the items the player has looked at. Counts change only
// by the server's totals (the bag answer and the item push), never by a request of ours; a request
// answered with another code, or lost with the connection, changes nothing but its open mark.
class BagManager : public ManagerBase {
 public:
  // Item lines {id, count} (and `add` in a push).
  using Lines = std::vector<pf::Table>;
  // Seconds a count update waits, so that every push of one frame becomes one update.
  static constexpr float kFrameDelay = 1.0f / 60.0f;
  static constexpr int kMaxItemConfigRequests = 5;
  // A missing fragment count of a merge, and a missing merged count.
  static constexpr long long kDefaultFragmentCount = 1;
  static constexpr long long kDefaultMergeCount = 30;

  BagManager();
  ~BagManager() override;

  void init() override;
  void initPublishListener() override;
  void didChangeDay() override;
  void didDisconnectedSocket() override;
  void didDisconnectedHttp() override;
  void didUpdateConfig(const std::string& configName) override;

  // ---- requests: each answer ends in one bus event, whatever its code ----
  virtual SendResult requestBagInfo(std::int64_t uid);
  virtual SendResult requestEquipInfo(std::int64_t uid);
  virtual SendResult requestInstallEquip(std::int64_t uid, std::optional<int> partId, const ItemDataPtr& item);
  virtual SendResult requestUninstallEquip(std::int64_t uid, std::optional<int> partId, const ItemDataPtr& item);
  virtual SendResult requestMergeFragment(std::int64_t uid, int fragmentId, long long count, int mergeId,
                                          long long mergeCount);
  virtual SendResult requestSaleItem(std::int64_t uid, int itemId, long long count, long long price);
  virtual SendResult requestSaleTimeItem(std::int64_t uid, int itemId, long long count, long long price);
  virtual SendResult requestUseItem(std::int64_t uid, int itemId);
  virtual SendResult requestExchangeHuafei(std::int64_t uid, const ItemDataPtr& row, const std::string& phone);
  // The real-goods exchange of the item, sent to that address.
  virtual SendResult requestExchangeReal(std::int64_t uid, const ItemDataPtr& row, const std::string& phone,
                                         const std::string& name, const std::string& address);
  virtual SendResult requestItemConfig(std::int64_t uid);
  // Developer builds: counts are differences; a bean line is applied locally.
  virtual SendResult requestAddItems(std::int64_t uid, const Lines& lines);

  // ---- the bag and the counts ----
  // None before the first bag answer and after a disconnect.
  const std::optional<ItemDataArr>& getAllItemData() const { return allItemData_; }
  void setAllItemData(std::optional<ItemDataArr> items) { allItemData_ = std::move(items); }
  ItemDataPtr getItem(std::optional<int> id) const;
  long long getItemCount(int id) const;
  void removeItem(int id);
  // Lines wait one frame (any delay but 0) and are merged by id: the newest count per id wins.
  void updateUserItems(const Lines& lines, std::optional<float> delay = std::nullopt);
  void updateItemCount(int id, long long count);
  void updateBagInfo();
  // Whether the item may be worn now, and the level it needs; equippable tells whether it is
  // equipment at all.
  struct InstallCheck {
    bool enable = false;
    int level = 0;
    bool equippable = false;
  };
  virtual InstallCheck isEnableInstall(const ItemData& item);
  InstallCheck isEnableUse(const ItemData& item);
  struct MergeCheck {
    bool enable = false;
    bool hasRecord = false;
    long long needed = 0;
  };
  MergeCheck isEnableMerge(const ItemData& item);
  // The merge rule of a fragment: that many fragments make mergeCount of the item mergeId.
  struct MergeData {
    long long count = 0;
    int mergeId = 0;
    long long mergeCount = 0;
  };
  virtual std::optional<MergeData> getMergeDataWithId(int) { return std::nullopt; }
  // The slot an item of that type is worn in.
  virtual std::optional<int> getEnableInstallPartIdWithType(int) { return std::nullopt; }
  bool getHasTowLevelPackage() const { return hasTowLevelPackage_; }
  void setHasTowLevelPackage(bool has) { hasTowLevelPackage_ = has; }
  const AwardDataPtr& getNewPlayerAward() const { return newPlayerAward_; }
  void setNewPlayerAward(AwardDataPtr award) { newPlayerAward_ = std::move(award); }
  bool getNeedUpdateBagInfo() const { return needUpdateBagInfo_; }
  void setNeedUpdateBagInfo(bool need) { needUpdateBagInfo_ = need; }
  bool getDidInitBag() const { return didInitBag_; }
  void setDidInitBag(bool loaded) { didInitBag_ = loaded; }
  bool getDidInitEquip() const { return didInitEquip_; }
  void setDidInitEquip(bool loaded) { didInitEquip_ = loaded; }

  // ---- the slot map ----
  const std::map<int, EquipDataPtr>& getEquipDict() const { return equipDict_; }
  void setEquipDict(std::map<int, EquipDataPtr> dict) { equipDict_ = std::move(dict); }
  EquipDataPtr getEquipWithPartId(int partId) const;
  // The worn equipment of that item id; none when it is not worn.
  EquipDataPtr getEquipWithItemId(int itemId) const;
  std::optional<int> getEquipIdWithPartId(int partId) const;
  void installEquip(const EquipDataPtr& equip);
  void installEquipWithPartId(int partId, const ItemData& item);
  void uninstallEquipWithPartId(int partId);
  void initEquipDict(const EquipDataList& equips);
  static std::vector<int> getAllPartId();
  // The item installed in a slot; none takes it off (the slot map by item id alone).
  void setInstalledItemId(int partId, std::optional<int> itemId);
  std::optional<int> getInstalledItemId(int partId) const { return getEquipIdWithPartId(partId); }
  // The card-back record of the item installed in the card-back part, or record 0 when nothing is
  // installed there; none when the installed item has no record.
  std::optional<CardBackgroundData> getCurrentCardBackgroundData() const;

  // ---- red point and looked-at items ----
  virtual bool getIsHasUnread();
  virtual int getUnreadNum() { return unreadNum_; }
  virtual bool getHasReal() { return hasReal_; }
  virtual bool getHasHuafei() { return hasHuafei_; }
  void setIsHasUnread(bool unread);
  void updateIsHasUnread();
  bool isNeedMarkNew(const ItemData& item);
  // None before the first successful bag answer: then every item counts as looked at.
  const pf::Table* getDidLookItemMap() const;
  void initDidLookItemMap(const ItemDataArr& items);
  bool isDidLookItem(int itemId) const;
  virtual void didLookItem(int itemId);

  // ---- the remembered equipment (expiry) ----
  const Lines& getBagAllEquips() const { return bagAllEquips_; }
  void setBagAllEquips(Lines lines) { bagAllEquips_ = std::move(lines); }
  void updateOverItems();
  void removeOverItem(int itemId);
  // The remembered lines by id; none until the first bag answer and after an account change.
  const pf::Table* getWillOverItemIds() const;

  // ---- account and scene hooks ----
  virtual void clearOldLocalData();
  void didEnterScene() {}
  void didExitScene() {}

  // ---- expiry notices ----
  // Kinds: gone, one day left in the bag, two or three days left worn, nothing to tell.
  static constexpr int kOverGone = 0;
  static constexpr int kOverOneDay = 1;
  static constexpr int kOverThreeDay = 3;
  static constexpr int kOverNothing = -1;
  struct OverItems {
    ItemTimeOverDataPtr data;  // none with kOverNothing
    int kind = kOverNothing;
  };
  // Worked out once a run; none for every later call and while nothing is left to show.
  virtual std::optional<OverItems> getOverShowItemsInfo();
  bool getDidGetedOverItemsInfo() const { return didGetedOverItemsInfo_; }
  void setDidGetedOverItemsInfo(bool done) { didGetedOverItemsInfo_ = done; }
  bool getDidShowOneDayItems() const { return didShowOneDayItems_; }
  void setDidShowOneDayItems(bool shown) { didShowOneDayItems_ = shown; }
  bool getDidShowOverItemsAlert() const { return didShowOverItemsAlert_; }
  void setDidShowOverItemsAlert(bool shown) { didShowOverItemsAlert_ = shown; }
  // Held for the day.
  bool getDidShowThreeDayItems() const;
  void setDidShowThreeDayItems(bool shown);

  // The bag file's content (tests and benchmarks read it), saved 0.1 s later or at once.
  const pf::Table& getBagFileData() const;
  void saveBagFileLater();
  void saveBagFileNow();

 private:
  // What one applied update asks for once.
  struct FollowUps {
    bool userInfo = false;
    bool unread = false;
    bool arenaLevel = false;
    bool bagFetch = false;
    bool hongBao = false;
    bool didAddGold = false;
    bool isHeart = false;
  };
  static std::optional<std::int64_t> ownUid();
  void openBagFile();
  pf::Table& bagFile();
  void flushWaitingItems();
  void applyLine(const pf::Table& line, FollowUps& asks);
  void sendFollowUps(const FollowUps& asks);
  void releaseOpenMarks();
  SendResult send(const std::shared_ptr<RequestBase>& request);
  template <class Handler>
  std::shared_ptr<RequestBase> makeRequest(const char* name, pf::Table data, Handler handler);
  void onBagInfo(RequestBase& answer);
  void takeBagLines(ItemDataArr& items, Lines& equips, bool& hasTowLevelPackage);
  void onEquipInfo(RequestBase& answer, std::int64_t uid);
  int countEmptyInstallableSlots();
  bool isEmptyInstallable(int partId);
  Lines goneOverItems() const;
  Lines oneDayItems() const;
  Lines threeDayItems() const;

  std::optional<ItemDataArr> allItemData_;
  std::map<int, EquipDataPtr> equipDict_;
  bool isHasUnread_ = false;
  int unreadNum_ = 0;
  bool hasHuafei_ = false;
  bool hasReal_ = false;
  bool hasTowLevelPackage_ = false;
  AwardDataPtr newPlayerAward_;
  bool needUpdateBagInfo_ = false;
  Lines bagAllEquips_;
  bool didInitBag_ = false;
  bool didInitEquip_ = false;
  std::map<int, bool> installingEquips_;
  bool requestingBagInfo_ = false;
  bool requestingConfig_ = false;
  int requestTimes_ = 0;
  std::map<int, pf::Table> waitingUpdateItemMap_;
  pf::Timer waitingTimer_;
  bool didGetedOverItemsInfo_ = false;
  bool didShowOneDayItems_ = false;
  bool didShowOverItemsAlert_ = false;
  std::shared_ptr<pf::Table> bagData_;
  std::shared_ptr<GameState> bagState_;
};

}  // namespace mj
