#include "services/models/item/ItemManager.h"

#include <algorithm>
#include <filesystem>

#include "services/ManagerRegistry.h"
#include "services/configs/fromExcel/ItemTableConfig.h"
#include "services/models/bag/BagManager.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/VKData.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

bool hasId(const pf::Table& row) { return row.is_object() && row.contains("id") && row["id"].is_number(); }

int verOf(const pf::Table& row) { return row.is_object() ? pf::TableReader::fieldOr(row, "ver", 0) : 0; }

pf::Table builtInRows() {
  pf::Table rows = pf::Table::array();
  for (const pf::Table& row : ItemConfig().get().rows()) rows.push_back(row);
  return rows;
}

pf::Table& heldRows(pf::Table& content) {
  if (!content["items"].is_array()) content["items"] = pf::Table::array();
  return content["items"];
}

}  // namespace

ItemManager::ItemManager() : content_(std::make_shared<pf::Table>(pf::Table::object())) { openItemConfigFile(); }

ItemManager::~ItemManager() = default;

void ItemManager::openItemConfigFile() {
  const std::string path = gAppMiddleMgr().device_getUserDataSavePath() + kItemConfigFileName;
  file_ = GameState::create(StateFileConfig::kDataXXTEAKey(), path, StateFileConfig::kDataSecretKey());
  file_->setValuesCheck([](const pf::Table& values) { return values.is_object(); });
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  // A file that fails to load, verify or decipher counts as empty.
  if (std::optional<pf::Table> loaded = file_->load(); loaded && loaded->is_object()) *content_ = std::move(*loaded);
}

void ItemManager::saveLater() { file_->delaySave(content_, kStateFileSaveDelay); }

int ItemManager::getMaxVer(const pf::Table& rows) {
  int largest = 0;
  if (!rows.is_array()) return largest;
  for (const pf::Table& row : rows) largest = std::max(largest, verOf(row));
  return largest;
}

void ItemManager::chooseRows() {
  const pf::Table builtIn = builtInRows();
  const int builtInVer = getMaxVer(builtIn);
  // A tie keeps the file's rows, which may hold rows only the server delivered.
  if (getMaxVer(heldRows(*content_)) >= builtInVer) return;
  (*content_)["items"] = builtIn;
  (*content_)["ver"] = builtInVer;
  saveLater();
}

void ItemManager::buildTypes() {
  ItemTypeDict types;
  for (const pf::Table& row : ItemTypeConfig().get().rows()) {
    if (auto type = ItemTypeData::create(row)) types[type->getId()] = std::move(type);
  }
  types_ = std::move(types);
}

void ItemManager::buildQualities() {
  QualityDict qualities;
  for (const pf::Table& row : QaConfig().get().rows()) {
    if (auto quality = ItemQualityData::create(row)) qualities[quality->getId()] = std::move(quality);
  }
  qualities_ = std::move(qualities);
}

ItemDataPtr ItemManager::makeEntry(const pf::Table& row) const {
  ItemDataPtr entry = ItemData::create(row);
  BagManager& bag = *gMgr().getBagManager();
  entry->setPartId(bag.getPartIdWithType(entry->getType()));
  if (const EquipPartDataPtr part = bag.getEquipPartDataWithId(entry->getPartId())) entry->setPartName(part->getName());
  entry->setEvaluation(bag.getEquipEvaluationWithId(entry->getId()));
  if (const EquipBuffDataPtr buff = bag.getEquipBuffDataWithId(entry->getId())) entry->setBuffInfo(buff->getBuffDetail());
  return entry;
}

void ItemManager::buildCatalogue() {
  ItemDataDict items;
  for (const pf::Table& row : heldRows(*content_)) {
    if (hasId(row)) items[row["id"].get<int>()] = makeEntry(row);
  }
  items_ = std::move(items);
}

void ItemManager::initConfig() {
  buildTypes();
  buildQualities();
  chooseRows();
  buildCatalogue();
}

void ItemManager::reloadConfig() {
  ItemTypeConfig().reload();
  QaConfig().reload();
  ItemConfig().reload();
  initConfig();
}

void ItemManager::didUpdateConfig(const std::string&) { reloadConfig(); }

const ItemManager::ItemTypeDict& ItemManager::getItemTypeDataArr() {
  if (!types_) buildTypes();
  return *types_;
}

const ItemManager::QualityDict& ItemManager::getQualityDataArr() {
  if (!qualities_) buildQualities();
  return *qualities_;
}

const ItemManager::ItemDataDict& ItemManager::getItemDataDict() {
  if (!items_) {
    chooseRows();
    buildCatalogue();
  }
  return *items_;
}

ItemDataPtr ItemManager::getItemConfigDataWithId(int id) {
  const ItemDataDict& items = getItemDataDict();
  if (const auto found = items.find(id); found != items.end()) return found->second;
  // The server has the row: the bag asks for the item table, within its limits.
  gMgr().getBagManager()->requestItemConfig(pf::TableReader::fieldOr(VKData(), kUid, std::int64_t{0}));
  return nullptr;
}

ItemTypeDataPtr ItemManager::getItemTypeDataWithId(int type) {
  const ItemTypeDict& types = getItemTypeDataArr();
  const auto found = types.find(type);
  return found == types.end() ? nullptr : found->second;
}

ItemQualityDataPtr ItemManager::getItemQualityDataWithId(int quality) {
  const QualityDict& qualities = getQualityDataArr();
  const auto found = qualities.find(quality);
  return found == qualities.end() ? nullptr : found->second;
}

std::optional<int> ItemManager::getItemConfigVer() {
  if (!content_->contains("ver")) getItemDataDict();
  const pf::Table& ver = (*content_)["ver"];
  return ver.is_number() ? std::optional<int>(ver.get<int>()) : std::nullopt;
}

void ItemManager::updateItemConfig(const pf::Table& rows) {
  if (!rows.is_array() || rows.empty()) return;
  if (heldRows(*content_).empty()) chooseRows();
  pf::Table& held = heldRows(*content_);
  for (const pf::Table& row : rows) {
    if (!hasId(row)) continue;
    const auto same = std::find_if(held.begin(), held.end(),
                                   [&](const pf::Table& mine) { return hasId(mine) && mine["id"] == row["id"]; });
    if (same == held.end()) held.push_back(row);
    else if (verOf(row) > verOf(*same)) *same = row;
  }
  (*content_)["ver"] = getMaxVer(held);
  saveLater();
  buildCatalogue();
}

// Seeded rows that carry versions become the held rows, so that the seeded catalogue has a version
// to send with the item-table request and a later answer merges into it, as into a catalogue read
// from the file. Rows without versions hold nothing: the catalogue then has no version, as before.
void ItemManager::setItemConfig(const pf::Table& rows, const std::optional<std::string>& defaultIconUrl) {
  ItemDataDict items;
  pf::Table held = pf::Table::array();
  if (rows.is_array()) {
    for (const pf::Table& row : rows) {
      if (!hasId(row)) continue;
      ItemDataPtr entry = makeEntry(row);
      entry->setDefaultIconUrl(defaultIconUrl);
      items[entry->getId()] = std::move(entry);
      held.push_back(row);
    }
  }
  if (const int ver = getMaxVer(held); ver > 0) {
    (*content_)["ver"] = ver;
    (*content_)["items"] = std::move(held);
  }
  items_ = std::move(items);
}

void ItemManager::setItemQualityConfig(const pf::Table& rows) {
  QualityDict qualities;
  if (rows.is_array()) {
    for (const pf::Table& row : rows) {
      if (hasId(row)) qualities[row["id"].get<int>()] = ItemQualityData::create(row);
    }
  }
  qualities_ = std::move(qualities);
}

}  // namespace mj
