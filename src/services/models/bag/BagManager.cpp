#include "services/models/bag/BagManager.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "services/ManagerRegistry.h"
#include "services/TableEngineHost.h"
#include "services/configs/EquipPartIdConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/hongbao/HongBaoManager.h"
#include "services/models/item/ItemManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/user/UserManager.h"
#include "services/network/publish/user/UserPublishes.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/LocalStore.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/VKData.h"
#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"

namespace mj {
namespace {

using pf::TableReader;

constexpr int kHuafeiType = 73;
constexpr int kRealType = 100;
constexpr int kLevelPackType = 71;
constexpr const char* kDidLookItemMap = "didLookItemMap";
constexpr const char* kWillOverItemIds = "willOverItemIds";

pf::Scheduler& scheduler() { return pf::Director::getInstance().getScheduler(); }

ItemDataPtr catalogueRow(int id) { return gMgr().getItemManager()->getItemConfigDataWithId(id); }

pf::Table line(int id, long long count) { return {{"id", id}, {"count", count}}; }

std::string keyOf(int id) { return std::to_string(id); }

int playerLevel() { return gMgr().getUserManager()->getNewLevel().value_or(0); }

// The fields of a push line that the update reads, found in one walk over its few fields.
struct PushLine {
  const pf::Table* id = nullptr;
  const pf::Table* count = nullptr;
  const pf::Table* add = nullptr;
};

// A fixed-length comparison the compiler keeps inline: a push of a frame has thousands of lines.
template <std::size_t N>
bool isKey(const std::string& key, const char (&name)[N]) {
  return key.size() == N - 1 && std::memcmp(key.data(), name, N - 1) == 0;
}

PushLine readPushLine(const pf::Table& entry) {
  PushLine out;
  if (!entry.is_object()) return out;
  for (const auto& [key, value] : entry.get_ref<const pf::Table::object_t&>()) {
    if (isKey(key, "id")) out.id = &value;
    else if (isKey(key, "count")) out.count = &value;
    else if (isKey(key, "add")) out.add = &value;
  }
  return out;
}

// The number as TableReader reads it; whole numbers in range are read at once. A bool and an out
// value rather than an optional: the loop over a frame's lines runs faster so.
template <class T>
bool readNumber(const pf::Table* value, T& out) {
  if (!value) return false;
  if (const auto* whole = value->get_ptr<const pf::Table::number_integer_t*>()) {
    if (*whole >= std::numeric_limits<T>::min() && *whole <= std::numeric_limits<T>::max()) {
      out = static_cast<T>(*whole);
      return true;
    }
  }
  const std::optional<T> read = TableReader::as<T>(*value);
  if (read) out = *read;
  return read.has_value();
}

// The gold gained over a frame's lines only tells whether some came in: any number of lines sums
// without overflow.
long long boundedSum(long long sum, long long add) {
  constexpr long long kBound = BagManager::kMaxItemCount;
  return std::clamp(sum + std::clamp(add, -kBound, kBound), -kBound, kBound);
}

}  // namespace

BagManager::BagManager() = default;

BagManager::~BagManager() { scheduler().unscheduleAllForTarget(this); }

void BagManager::init() {
  ManagerBase::init();
  openBagFile();
  setIsHasUnread(false);
  installingEquips_.clear();
}

void BagManager::initPublishListener() {
  clearPublishListener();
  publisherArr_.push_back(std::make_shared<PublishUserItems>([this](PublishBase& push) {
    const pf::Table data = push.getResponseTable();
    const auto uid = TableReader::fieldAs<std::int64_t>(data, "uid");
    if (!uid || uid != ownUid()) return;
    Lines lines;
    const pf::Table& items = TableReader::field(data, "items");
    if (items.is_array()) {
      for (const pf::Table& entry : items) lines.push_back(entry);
    }
    updateUserItems(lines);
  }));
}

std::optional<std::int64_t> BagManager::ownUid() {
  const auto uid = TableReader::fieldAs<std::int64_t>(VKData(), kUid);
  return uid && *uid > 0 ? uid : std::nullopt;
}

void BagManager::didChangeDay() {
  const auto uid = ownUid();
  if (!uid) return;
  requestBagInfo(*uid);
  requestEquipInfo(*uid);
}

// A lost connection takes the answers still open with it: their marks go too, so the next push or
// look at the bag asks again.
void BagManager::didDisconnectedSocket() {
  setAllItemData(std::nullopt);
  releaseOpenMarks();
}

void BagManager::didDisconnectedHttp() { didDisconnectedSocket(); }

void BagManager::releaseOpenMarks() {
  requestingBagInfo_ = false;
  requestingConfig_ = false;
  installingEquips_.clear();
}

void BagManager::didUpdateConfig(const std::string&) { reloadConfig(); }

// ---- the bag file ----

void BagManager::openBagFile() {
  bool fresh = false;
  LocalStore::Opened store = LocalStore::open(kBagDataFileName, [] { return pf::Table::object(); }, fresh);
  bagData_ = std::move(store.data);
  bagState_ = std::move(store.state);
}

pf::Table& BagManager::bagFile() {
  if (!bagData_) openBagFile();
  return *bagData_;
}

const pf::Table& BagManager::getBagFileData() const {
  static const pf::Table empty = pf::Table::object();
  return bagData_ ? *bagData_ : empty;
}

void BagManager::saveBagFileLater() {
  bagFile();
  bagState_->delaySave(bagData_, kStateFileSaveDelay);
}

void BagManager::saveBagFileNow() {
  bagFile();
  bagState_->save(*bagData_);
}

// ---- the bag and the counts ----

void BagManager::setAllItemData(std::optional<ItemDataArr> items) {
  allItemData_ = std::move(items);
  forgetBagIndex();
}

// A push touches every id it names: the index spares it a walk through the bag for each.
BagManager::BagSlot* BagManager::bagSlot(int id) const {
  if (!allItemData_) return nullptr;
  if (!bagIndex_) {
    bagIndex_.emplace();
    for (std::size_t at = 0; at < allItemData_->size(); ++at) {
      if (const ItemDataPtr& item = (*allItemData_)[at]) bagIndex_->try_emplace(item->getId(), BagSlot{at});
    }
  }
  const auto found = bagIndex_->find(id);
  return found == bagIndex_->end() ? nullptr : &found->second;
}

ItemDataPtr BagManager::getItem(std::optional<int> id) const {
  if (!id || *id == 0) return nullptr;
  const BagSlot* slot = bagSlot(*id);
  return slot ? (*allItemData_)[slot->at] : nullptr;
}

long long BagManager::getItemCount(int id) const {
  const ItemDataPtr item = getItem(id);
  return item ? item->getCount() : 0;
}

void BagManager::removeItem(int id) {
  if (!allItemData_) return;
  if (std::erase_if(*allItemData_, [id](const ItemDataPtr& item) { return item && item->getId() == id; }) > 0) {
    forgetBagIndex();
  }
}

// A later line of an id replaces the waiting one, but the gold gained adds up, so that a frame in
// which gold came in still says so after its lines are merged.
void BagManager::updateUserItems(const Lines& lines, std::optional<float> delay) {
  std::size_t next = 0;
  for (const pf::Table& entry : lines) {
    const PushLine fields = readPushLine(entry);
    int id = 0;
    if (!readNumber(fields.id, id)) continue;
    long long count = 0;
    const bool counted = readNumber(fields.count, count);
    if (counted ? !BagManager::isBalance(count) : fields.count && fields.count->is_number()) {
      print_app("ERROR BagManager: item %d's count %s is refused: no balance holds it; the last good total stays", id,
                fields.count->dump());
      continue;
    }
    WaitingLine& waiting = waitingLine(id, next);
    if (counted) waiting.count = count;
    else waiting.count.reset();
    long long add = 0;
    if (id == ItemId::kGold && readNumber(fields.add, add)) waiting.add = boundedSum(waiting.add, add);
  }
  if (delay && *delay == 0) {
    waitingTimer_.cancel();
    flushWaitingItems();
  } else if (!waitingTimer_.isActive()) {
    waitingTimer_ = pf::Timer::scheduleOnce(scheduler(), [this] { flushWaitingItems(); }, kFrameDelay, this);
  }
}

// The pushes of a frame mostly name their ids in the order of the one before: the line after the
// last one found is tried first.
BagManager::WaitingLine& BagManager::waitingLine(int id, std::size_t& next) {
  std::size_t at = next;
  if (at >= waitingLines_.size() || waitingLines_[at].first != id) {
    const auto [slot, fresh] = waitingSlots_.try_emplace(id, waitingLines_.size());
    if (fresh) waitingLines_.emplace_back(id, WaitingLine{});
    at = slot->second;
  }
  next = at + 1;
  return waitingLines_[at].second;
}

void BagManager::flushWaitingItems() {
  std::vector<std::pair<int, WaitingLine>> waiting = std::move(waitingLines_);
  waitingLines_.clear();
  waitingSlots_.clear();
  std::sort(waiting.begin(), waiting.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  FollowUps asks;
  for (const auto& [id, entry] : waiting) applyLine(id, entry, asks);
  sendFollowUps(asks);
  if (!allItemData_) {
    needUpdateBagInfo_ = false;
    if (const auto uid = ownUid()) requestBagInfo(*uid);
  }
  sendMsg("onPublishUserItems", pf::Table{{"didAddGold", asks.didAddGold}, {"isHeart", asks.isHeart}});
}

// Counts are totals: they go to the bag and to the managers that show them as they are.
void BagManager::applyLine(int id, const WaitingLine& entry, FollowUps& asks) {
  if (const auto& count = entry.count) {
    updateItemCount(id, *count);
    if (id == ItemId::kGold) gMgr().getUserManager()->setGold(*count);
    if (id == ItemId::kDiamond) gMgr().getUserManager()->setDiamond(*count);
    if (id == ItemId::kHeart) TableEngineHost::get().setPrivateHeart(static_cast<int>(*count));
  }
  switch (id) {
    case ItemId::kGold:
      asks.didAddGold = entry.add > 0;
      break;
    case ItemId::kDiamond:
    case ItemId::kVip:
    case ItemId::kBean:
      break;
    case ItemId::kExp:
      asks.userInfo = true;
      break;
    case ItemId::kArenaPoint:
      asks.arenaLevel = true;
      break;
    case ItemId::kHeart:
      asks.isHeart = true;
      break;
    case ItemId::kHongBao:
      asks.hongBao = true;
      break;
    default:
      asks.unread = true;
      asks.bagFetch = true;
  }
}

void BagManager::sendFollowUps(const FollowUps& asks) {
  const auto uid = ownUid();
  if (asks.userInfo && uid) gMgr().getUserManager()->requestUserInfo(*uid);
  if (asks.unread) updateIsHasUnread();
  if (asks.arenaLevel) gMgr().getArenaManager()->requestArenaLevelInfo();
  if (asks.bagFetch) needUpdateBagInfo_ = true;
  if (asks.hongBao) gMgr().getHongBaoManager()->requestGetHongBaoInfo();
}

void BagManager::updateItemCount(int id, long long count) {
  if (id == ItemId::kBean) return;
  if (count == 0) return removeItem(id);
  if (!allItemData_) return;
  if (BagSlot* slot = bagSlot(id)) {
    ItemDataPtr& item = (*allItemData_)[slot->at];
    // A record the bag made, unchanged since and held by nobody else, takes the new count as a new
    // record would; any other is replaced, so that whoever holds it keeps what it read.
    if (item.use_count() == 1 && slot->ownRevision == item->getRevision()) item->setCount(count);
    else item = ItemData::create(line(id, count));
    slot->ownRevision = item->getRevision();
    return;
  }
  allItemData_->push_back(ItemData::create(line(id, count)));
  bagIndex_->emplace(id, BagSlot{allItemData_->size() - 1, allItemData_->back()->getRevision()});
}

void BagManager::updateBagInfo() {
  if (allItemData_ && !needUpdateBagInfo_) return;
  needUpdateBagInfo_ = false;
  if (const auto uid = ownUid()) requestBagInfo(*uid);
}

BagManager::InstallCheck BagManager::isEnableInstall(const ItemData& item) {
  const ItemDataPtr row = catalogueRow(item.getId());
  const bool equippable = row && row->getEnableEquip();
  const int level = equippable ? row->getLevel() : 0;
  return {equippable && level <= playerLevel(), level, equippable};
}

BagManager::InstallCheck BagManager::isEnableUse(const ItemData& item) {
  const ItemDataPtr row = catalogueRow(item.getId());
  const bool usable = row && row->getEnableUse();
  const int level = usable ? row->getLevel() : 0;
  return {usable && level <= playerLevel(), level, usable};
}

BagManager::MergeCheck BagManager::isEnableMerge(const ItemData& item) {
  const auto rule = getMergeDataWithId(item.getId());
  if (!rule) return {};
  return {rule->getCount() <= item.getCount(), true, rule->getCount()};
}

// ---- the slot map ----

EquipDataPtr BagManager::getEquipWithPartId(int partId) const {
  const auto it = equipDict_.find(partId);
  return it == equipDict_.end() ? nullptr : it->second;
}

EquipDataPtr BagManager::getEquipWithItemId(int itemId) const {
  for (const auto& [partId, equip] : equipDict_) {
    if (equip && equip->getItemData() && equip->getItemData()->getId() == itemId) return equip;
  }
  return nullptr;
}

std::optional<int> BagManager::getEquipIdWithPartId(int partId) const {
  const EquipDataPtr equip = getEquipWithPartId(partId);
  if (!equip || !equip->getItemData()) return std::nullopt;
  return equip->getItemData()->getId();
}

void BagManager::installEquip(const EquipDataPtr& equip) {
  if (!equip || equip->getPartId() == 0) return;
  equipDict_[equip->getPartId()] = equip;
}

void BagManager::installEquipWithPartId(int partId, const ItemData& item) {
  installEquip(EquipData::create({{"partId", partId}, {"item", item.toTable()}}));
}

void BagManager::uninstallEquipWithPartId(int partId) { equipDict_.erase(partId); }

void BagManager::initEquipDict(const EquipDataList& equips) {
  equipDict_.clear();
  for (const auto& equip : equips) {
    installEquip(equip);
    if (equip && equip->getItemData()) didLookItem(equip->getItemData()->getId());
  }
}

std::vector<int> BagManager::getAllPartId() {
  return {kHandPartId, kJiezhiPartId, kWenshenPartId, kDeskPartId, kCardPartId, kMiji1PartId, kMiji2PartId};
}

void BagManager::setInstalledItemId(int partId, std::optional<int> itemId) {
  if (!itemId) return uninstallEquipWithPartId(partId);
  if (const auto item = ItemData::create(pf::Table{{"id", *itemId}})) installEquipWithPartId(partId, *item);
}

// ---- red point and looked-at items ----

bool BagManager::getIsHasUnread() { return gMgr().getLoginManager()->getIsLogin() && isHasUnread_; }

void BagManager::setIsHasUnread(bool unread) {
  isHasUnread_ = unread;
  sendMsg("kDidUpdateBagIsHasUnread");
}

// Each bag item's catalogue row is looked up once for the whole count.
void BagManager::updateIsHasUnread() {
  static const ItemDataArr kNoItems;
  const ItemDataArr& bag = allItemData_ ? *allItemData_ : kNoItems;
  int emptySlots = 0;
  for (int partId : getAllPartId()) emptySlots += getInstalledItemId(partId) ? 0 : 1;
  // An item is looked up once for each empty slot, once for its mark and once for its kind.
  const std::vector<ItemDataPtr> rows = catalogueRows(bag, emptySlots + 2);
  int count = countEmptyInstallableSlots(bag, rows);
  bool huafei = false;
  bool real = false;
  for (std::size_t at = 0; at < bag.size(); ++at) {
    if (!bag[at]) continue;
    if (isNeedMarkNew(*bag[at], rows[at])) ++count;
    if (const ItemDataPtr& row = rows[at]) {
      huafei = huafei || row->getType() == kHuafeiType;
      real = real || row->getType() == kRealType;
    }
  }
  hasHuafei_ = huafei;
  hasReal_ = real;
  unreadNum_ = count;
  setIsHasUnread(count > 0);
}

// A lookup of an id the catalogue lacks asks for the item table: an unknown id asks as often as
// that many lookups would, for as long as an ask can still go out.
std::vector<ItemDataPtr> BagManager::catalogueRows(const ItemDataArr& bag, int uses) {
  const auto catalogue = gMgr().getItemManager();
  std::vector<ItemDataPtr> rows(bag.size());
  for (std::size_t at = 0; at < bag.size(); ++at) {
    if (!bag[at]) continue;
    const int id = bag[at]->getId();
    for (int use = 0; use < uses && !rows[at] && canAskItemConfig(); ++use) {
      rows[at] = catalogue->getItemConfigDataWithId(id);
    }
    // Past the asks a lookup changes nothing: the catalogue is read as it is.
    if (!rows[at]) {
      const auto& known = catalogue->getItemDataDict();
      if (const auto found = known.find(id); found != known.end()) rows[at] = found->second;
    }
  }
  return rows;
}

int BagManager::countEmptyInstallableSlots(const ItemDataArr& bag, const std::vector<ItemDataPtr>& rows) {
  int count = 0;
  for (int partId : getAllPartId()) {
    if (getInstalledItemId(partId)) continue;
    if (bag.empty()) print_manager("BagManager:getItemDataArrWithPartId no bag");
    const std::optional<int> otherBook = otherBookOf(partId);
    for (std::size_t at = 0; at < bag.size(); ++at) {
      const ItemDataPtr& entry = rows[at];
      if (entry && fitsSlot(*entry, partId) && otherBook != bag[at]->getId() && isEnableInstall(*entry).enable) {
        ++count;
        break;
      }
    }
  }
  return count;
}

bool BagManager::isNeedMarkNew(const ItemData& item) { return isNeedMarkNew(item, catalogueRow(item.getId())); }

bool BagManager::isNeedMarkNew(const ItemData& item, const ItemDataPtr& row) {
  if (!row) return false;
  const bool looked = isDidLookItem(item.getId());
  if (row->getEnableEquip()) return !looked;
  if (row->getEnableUse()) return !looked || (row->getType() == kLevelPackType && isEnableUse(item).enable);
  if (row->getEnableHe()) return !looked && isEnableMerge(item).enable;
  return false;
}

const pf::Table* BagManager::getDidLookItemMap() const {
  const pf::Table& data = getBagFileData();
  const auto it = data.find(kDidLookItemMap);
  return it != data.end() && it->is_object() ? &*it : nullptr;
}

void BagManager::initDidLookItemMap(const ItemDataArr& items) {
  pf::Table looked = pf::Table::object();
  for (const auto& item : items) {
    if (item) looked[keyOf(item->getId())] = true;
  }
  bagFile()[kDidLookItemMap] = std::move(looked);
  saveBagFileLater();
}

bool BagManager::isDidLookItem(int itemId) const {
  const pf::Table* looked = getDidLookItemMap();
  return !looked || looked->contains(keyOf(itemId));
}

void BagManager::didLookItem(int itemId) {
  if (!getDidLookItemMap() || isDidLookItem(itemId)) return;
  bagFile()[kDidLookItemMap][keyOf(itemId)] = true;
  saveBagFileNow();
}

// ---- the remembered equipment ----

const pf::Table* BagManager::getWillOverItemIds() const {
  const pf::Table& data = getBagFileData();
  const auto it = data.find(kWillOverItemIds);
  return it != data.end() && it->is_object() ? &*it : nullptr;
}

void BagManager::updateOverItems() {
  pf::Table& remembered = bagFile()[kWillOverItemIds];
  if (!remembered.is_object()) remembered = pf::Table::object();
  for (const pf::Table& entry : bagAllEquips_) remembered[keyOf(TableReader::fieldOr(entry, "id", 0))] = entry;
  saveBagFileLater();
}

void BagManager::removeOverItem(int itemId) {
  const auto it = bagFile().find(kWillOverItemIds);
  if (it == bagFile().end() || !it->is_object() || !it->contains(keyOf(itemId))) return;
  it->erase(keyOf(itemId));
  saveBagFileLater();
}

void BagManager::clearOldLocalData() {
  print_manager("BagManager:clearOldLocalData");
  installingEquips_.clear();
  bagFile().erase(kWillOverItemIds);
  saveBagFileLater();
  setDidShowThreeDayItems(false);
}

}  // namespace mj
