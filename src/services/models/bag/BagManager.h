#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "services/models/bag/BagTabData.h"
#include "services/models/bag/CardBackgroundData.h"
#include "services/models/bag/ItemTimeOverData.h"
#include "services/models/bag/MergeData.h"
#include "services/models/base/ManagerBase.h"
#include "services/models/equip/DeskData.h"
#include "services/models/equip/EquipBuffData.h"
#include "services/models/equip/EquipData.h"
#include "services/models/equip/EquipEvaluationData.h"
#include "services/models/equip/EquipPartData.h"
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
  // The largest count a balance can hold (a thousand trillion): a line beyond it, or below 0, is
  // refused and the last good total stays.
  static constexpr long long kMaxItemCount = 1'000'000'000'000'000LL;
  // Whether a count is one a balance can hold: 0 to kMaxItemCount.
  static bool isBalance(long long count) { return count >= 0 && count <= kMaxItemCount; }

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
  void setAllItemData(std::optional<ItemDataArr> items);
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
  // A line waiting for the frame's update: the newest count of its id (none when the line has
  // none) and, for gold, what the frame's lines gained.
  struct WaitingLine {
    std::optional<long long> count;
    long long add = 0;
  };
  static std::optional<std::int64_t> ownUid();
  void openBagFile();
  pf::Table& bagFile();
  void flushWaitingItems();
  void applyLine(int id, const WaitingLine& line, FollowUps& asks);
  // Where an id's first record sits in the bag, and the record's revision when the bag last made
  // or counted it (0 for a record it was given).
  struct BagSlot {
    std::size_t at = 0;
    std::uint64_t ownRevision = 0;
  };
  BagSlot* bagSlot(int id) const;
  WaitingLine& waitingLine(int id, std::size_t& next);
  void forgetBagIndex() { bagIndex_.reset(); }
  void sendFollowUps(const FollowUps& asks);
  void releaseOpenMarks();
  SendResult send(const std::shared_ptr<RequestBase>& request);
  template <class Handler>
  std::shared_ptr<RequestBase> makeRequest(const char* name, pf::Table data, Handler handler);
  void onBagInfo(RequestBase& answer);
  void takeBagLines(ItemDataArr& items, Lines& equips, bool& hasTowLevelPackage);
  void onEquipInfo(RequestBase& answer, std::int64_t uid);
  std::vector<ItemDataPtr> catalogueRows(const ItemDataArr& bag, int uses);
  // An item-table request could go out: none is open and the run has some left.
  bool canAskItemConfig() const { return !requestingConfig_ && requestTimes_ < kMaxItemConfigRequests; }
  int countEmptyInstallableSlots(const ItemDataArr& bag, const std::vector<ItemDataPtr>& rows);
  bool isNeedMarkNew(const ItemData& item, const ItemDataPtr& row);
  std::optional<int> otherBookOf(int partId) const;
  static bool fitsSlot(const ItemData& entry, int partId);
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
  // The slot of each id in the bag (its records keep their ids); none until a lookup needs it again.
  mutable std::optional<std::unordered_map<int, BagSlot>> bagIndex_;
  // The frame's lines by id, in the order their ids first came; the update applies them in id order.
  std::vector<std::pair<int, WaitingLine>> waitingLines_;
  std::unordered_map<int, std::size_t> waitingSlots_;
  pf::Timer waitingTimer_;
  bool didGetedOverItemsInfo_ = false;
  bool didShowOneDayItems_ = false;
  bool didShowOverItemsAlert_ = false;
  std::shared_ptr<pf::Table> bagData_;
  std::shared_ptr<GameState> bagState_;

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
