/*
 * Answers lookups in the equipment, merge, tab, desk and card background tables, and works out
 * which bag items suit a slot or a list of types. Table getters build their map from the config
 * rows on first use and keep it in one shared Tables object until reloadConfig drops it. The slot
 * queries join three sources: the bag gives the items held, the item catalogue gives each item's
 * slot and type, and getInstalledItemId tells what is worn.
 */
#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/EquipPartIdConfig.h"
#include "services/configs/HandConfig.h"
#include "services/configs/fromExcel/ItemTableConfig.h"
#include "services/models/bag/BagManager.h"
#include "services/models/item/ItemManager.h"
#include "services/utils/Log.h"

namespace mj {

// The table maps, each built on first use.
struct BagManager::Tables {
  // The optional tells a map not yet built from one built out of an empty table, so an empty table
  // is not read again on every call.
  std::optional<std::map<int, EquipPartDataPtr>> parts;
  std::optional<std::map<int, EquipBuffDataPtr>> buffs;
  std::optional<std::map<int, EquipEvaluationDataPtr>> evaluations;
  std::optional<std::map<int, MergeDataPtr>> merges;
  std::optional<BagTabDataArr> tabs;
  std::optional<std::map<int, DeskDataPtr>> desks;
  std::optional<std::map<int, CardBackgroundData>> cardBackgrounds;
};

namespace {

// One record per row under its key; a later row of the same key replaces an earlier one.
template <class Record>
std::map<int, std::shared_ptr<Record>> recordsOf(DataTableHolder& table, const char* key) {
  std::map<int, std::shared_ptr<Record>> records;
  for (const pf::Table& row : table.get().rows()) {
    // A row that Record::create turns down adds nothing and leaves an earlier record of its key in
    // place. A row without the key field lands under 0, which the desk lookups use as the default.
    if (auto record = Record::create(row)) records[row.value(key, 0)] = std::move(record);
  }
  return records;
}

template <class Map>
typename Map::mapped_type find(const Map& map, std::optional<int> key) {
  // A missing key and an unknown key both give an empty value, which is a null pointer for the
  // record maps, so callers must check the result.
  if (!key) return {};
  const auto found = map.find(*key);
  return found == map.end() ? typename Map::mapped_type{} : found->second;
}

bool holdsType(const pf::Table& types, int type) {
  return types.is_array() && std::find(types.begin(), types.end(), pf::Table(type)) != types.end();
}

}  // namespace

BagManager::Tables& BagManager::tables() const {
  // The getters are const but fill the cache on first use, hence the cast. It is valid only as
  // long as the manager object itself is not defined const.
  if (!tables_) const_cast<BagManager*>(this)->tables_ = std::make_shared<Tables>();
  return *tables_;
}

void BagManager::reloadConfig() {
  for (DataTableHolder* table : {&EquipPartConfig(), &EquipBuffConfig(), &EquipEvaluationConfig(), &MergeConfig(),
                                 &BagTabConfig(), &DeskConfig(), &CardBackgroundConfig()}) {
    table->reload();
  }
  // The cache is dropped after the holders have reloaded, so the next getter builds from the new
  // rows. References handed out by the getters end here and must be fetched again.
  tables_.reset();
}

// ---- tables ----

const std::map<int, EquipPartDataPtr>& BagManager::getEquipPartDataDict() const {
  auto& parts = tables().parts;
  if (!parts) parts = recordsOf<EquipPartData>(EquipPartConfig(), "id");
  return *parts;
}

EquipPartDataPtr BagManager::getEquipPartDataWithId(std::optional<int> partId) const {
  return find(getEquipPartDataDict(), partId);
}

const std::map<int, EquipBuffDataPtr>& BagManager::getEquipBuffDataDict() const {
  auto& buffs = tables().buffs;
  if (!buffs) buffs = recordsOf<EquipBuffData>(EquipBuffConfig(), "id");
  return *buffs;
}

EquipBuffDataPtr BagManager::getEquipBuffDataWithId(std::optional<int> itemId) const {
  return find(getEquipBuffDataDict(), itemId);
}

const std::map<int, EquipEvaluationDataPtr>& BagManager::getEquipEvaluationDataDict() const {
  auto& evaluations = tables().evaluations;
  if (!evaluations) evaluations = recordsOf<EquipEvaluationData>(EquipEvaluationConfig(), "id");
  return *evaluations;
}

int BagManager::getEquipEvaluationWithId(std::optional<int> itemId) const {
  const EquipEvaluationDataPtr record = find(getEquipEvaluationDataDict(), itemId);
  return record ? record->getEvaluation() : 0;
}

const std::map<int, MergeDataPtr>& BagManager::getMergeDataDict() const {
  auto& merges = tables().merges;
  // This map is keyed by the fragment and not by an id of its own, so a fragment leads to one
  // merge at most.
  if (!merges) merges = recordsOf<MergeData>(MergeConfig(), "fragmentId");
  return *merges;
}

MergeDataPtr BagManager::getMergeDataWithId(int fragmentId) { return find(getMergeDataDict(), fragmentId); }

const BagManager::BagTabDataArr& BagManager::getBagTabDataArr() const {
  auto& tabs = tables().tabs;
  if (tabs) return *tabs;
  // The rows are copied so that sorting leaves the config table's own order alone. Tabs with the
  // same seq keep their table order, and a missing seq counts as 0: A, B and C with 2, 1 and 1
  // come out as B, C, A.
  std::vector<pf::Table> rows = BagTabConfig().get().rows();
  std::stable_sort(rows.begin(), rows.end(),
                   [](const pf::Table& a, const pf::Table& b) { return a.value("seq", 0) < b.value("seq", 0); });
  tabs.emplace();
  for (const pf::Table& row : rows) {
    if (auto tab = BagTabData::create(row)) tabs->push_back(std::move(tab));
  }
  return *tabs;
}

BagTabDataPtr BagManager::getTabDataWithId(int tid) const {
  for (const auto& tab : getBagTabDataArr()) {
    if (tab->getTId() == tid) return tab;
  }
  return nullptr;
}

const std::map<int, DeskDataPtr>& BagManager::getDeskDataDict() const {
  auto& desks = tables().desks;
  if (!desks) desks = recordsOf<DeskData>(DeskConfig(), "id");
  return *desks;
}

DeskDataPtr BagManager::getDefaultDeskData() const { return find(getDeskDataDict(), 0); }

DeskDataPtr BagManager::getCurrentDeskData() const {
  // The default desk stands in only when the slot is empty. A worn desk whose id has no row gives
  // null, not the default.
  return find(getDeskDataDict(), getInstalledItemId(kDeskPartId).value_or(0));
}

const std::map<int, CardBackgroundData>& BagManager::getCardBackgroundDataDict() const {
  auto& backs = tables().cardBackgrounds;
  if (backs) return *backs;
  backs.emplace();
  for (const pf::Table& row : CardBackgroundConfig().get().rows()) (*backs)[row.value("id", 0)] = CardBackgroundData::fromTable(row);
  return *backs;
}

std::optional<CardBackgroundData> BagManager::getDefaultCardBackgroundData() const {
  const auto& backs = getCardBackgroundDataDict();
  // The shared find is not used here because this map holds plain values: a missing row would come
  // back as a blank background instead of nullopt.
  const auto found = backs.find(0);
  return found == backs.end() ? std::nullopt : std::optional<CardBackgroundData>(found->second);
}

std::optional<CardBackgroundData> BagManager::getCurrentCardBackgroundData() const {
  const auto& backs = getCardBackgroundDataDict();
  const auto found = backs.find(getInstalledItemId(kCardPartId).value_or(0));
  return found == backs.end() ? std::nullopt : std::optional<CardBackgroundData>(found->second);
}

// ---- slot queries ----

std::optional<int> BagManager::getPartIdWithType(std::optional<int> type) const {
  if (!type) return std::nullopt;
  for (const auto& [partId, part] : getEquipPartDataDict()) {
    // The map is ordered by slot id, so the lowest slot of the type wins.
    if (part->getType() == *type) return partId;
  }
  return std::nullopt;
}

std::optional<int> BagManager::getEnableInstallPartIdWithType(int type) {
  std::optional<int> chosen;
  for (const auto& [partId, part] : getEquipPartDataDict()) {
    if (part->getType() != type) continue;
    // The first slot of the type, then any later one that is empty.
    if (!chosen || !getInstalledItemId(partId)) chosen = partId;
  }
  // With slots 3, 4 and 5 of the type, 4 and 5 empty gives 5, and all three full gives 3, whose
  // item would then be replaced. No slot of the type gives nullopt.
  return chosen;
}

bool BagManager::isWornElsewhere(const ItemData& entry, int itemId) const {
  // A secret book worn in one book slot is never offered for the other.
  const bool isBook = entry.getPartId() == kMiji1PartId;
  if (!isBook) return false;
  return getInstalledItemId(kMiji1PartId) == itemId || getInstalledItemId(kMiji2PartId) == itemId;
}

std::optional<ItemDataArr> BagManager::getItemDataArrWithPartId(std::optional<int> partId) {
  if (!partId) return std::nullopt;
  const auto& bag = getAllItemData();
  if (!bag || bag->empty()) {
    print_manager("BagManager:getItemDataArrWithPartId no bag");
    return std::nullopt;
  }
  // The book in the opposite slot is held back so that one book cannot fill both. For other slots
  // this is nullopt, which equals no item id, so nothing is held back. What is worn in the asked
  // slot itself stays in the list.
  const std::optional<int> otherBook = otherBookOf(*partId);
  ItemDataArr items;
  for (const auto& item : *bag) {
    const ItemDataPtr entry = gMgr().getItemManager()->getItemConfigDataWithId(item->getId());
    if (entry && fitsSlot(*entry, *partId) && otherBook != item->getId()) items.push_back(item);
  }
  return items;
}

std::optional<int> BagManager::otherBookOf(int partId) const {
  if (partId == kMiji1PartId) return getInstalledItemId(kMiji2PartId);
  if (partId == kMiji2PartId) return getInstalledItemId(kMiji1PartId);
  return std::nullopt;
}

bool BagManager::fitsSlot(const ItemData& entry, int partId) {
  if (!entry.getPartId()) return false;
  const int slot = *entry.getPartId();
  // Books are listed in the catalogue under the first book slot but may go into the second as
  // well. The reverse does not hold: a row naming the second slot does not fit the first.
  return slot == partId || (partId == kMiji2PartId && slot == kMiji1PartId);
}

bool BagManager::isEmptyPartAndEnableInstall(int partId) {
  if (getInstalledItemId(partId)) return false;
  const auto items = getItemDataArrWithPartId(partId);
  // An absent list means an empty bag and an empty list means nothing fits; both end as false.
  if (!items) return false;
  return std::any_of(items->begin(), items->end(), [this](const ItemDataPtr& item) {
    const ItemDataPtr entry = gMgr().getItemManager()->getItemConfigDataWithId(item->getId());
    return entry && isEnableInstall(*entry).enable;
  });
}

std::optional<ItemDataArr> BagManager::getItemDataArrWithTypeList(const pf::Table& types) {
  const auto& bag = getAllItemData();
  if (!types.is_array() || types.empty() || !bag || bag->empty()) return std::nullopt;
  ItemDataArr items;
  for (const auto& item : *bag) {
    const ItemDataPtr entry = gMgr().getItemManager()->getItemConfigDataWithId(item->getId());
    if (!entry || !holdsType(types, entry->getType())) continue;
    // This compares with the catalogue slot only, so it misses a book worn in the second slot;
    // isWornElsewhere catches that one.
    const bool wornInItsSlot = entry->getPartId() && getInstalledItemId(*entry->getPartId()) == item->getId();
    if (!wornInItsSlot && !isWornElsewhere(*entry, item->getId())) items.push_back(item);
  }
  return items;
}

std::optional<ItemDataArr> BagManager::getItemDataArrWithIdList(const std::vector<int>& ids) const {
  if (ids.empty()) return std::nullopt;
  ItemDataArr items;
  const auto& bag = getAllItemData();
  if (!bag) return items;
  // The result follows the order of the ids and not of the bag. Ids not held are skipped, and an
  // id given twice yields its item twice.
  for (int id : ids) {
    const auto found = std::find_if(bag->begin(), bag->end(), [id](const ItemDataPtr& item) { return item->getId() == id; });
    if (found != bag->end()) items.push_back(*found);
  }
  return items;
}

}  // namespace mj
