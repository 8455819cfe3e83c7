/*
 * Keeps the installed item id of each equipment part in a map and derives the current card back
 * from it. The config, bag and equipment requests only write a log line and leave that map alone.
 */
#include "app/models/bag/BagManager.h"

#include "app/configs/EquipPartIdConfig.h"
#include "app/configs/HandConfig.h"
#include "app/utils/Log.h"

namespace mj {

void BagManager::requestItemConfig(int uid) {
  print_manager("BagManager:requestItemConfig %d", uid);
}

void BagManager::requestBagInfo(int uid) {
  print_manager("BagManager:requestBagInfo %d", uid);
}

void BagManager::requestEquipInfo(int uid) {
  print_manager("BagManager:requestEquipInfo %d", uid);
}

void BagManager::clearOldLocalData() {
  print_manager("BagManager:clearOldLocalData");
}

}  // namespace mj

namespace mj {

void BagManager::setInstalledItemId(int partId, std::optional<int> itemId) {
  // An empty part has no entry at all, which keeps an installed id of 0 distinct from nothing
  // installed.
  if (itemId) installed_[partId] = *itemId;
  else installed_.erase(partId);
}

std::optional<int> BagManager::getInstalledItemId(int partId) const {
  // Uses find because operator[] would insert a 0 entry for an empty part, and does not compile in
  // a const method.
  const auto it = installed_.find(partId);
  return it == installed_.end() ? std::nullopt : std::optional<int>(it->second);
}

std::optional<CardBackgroundData> BagManager::getCurrentCardBackgroundData() const {
  // The fallback to 0 covers only an empty part. If item 7 is installed and has no row, the answer
  // is none, not record 0.
  const pf::Table* row = CardBackgroundConfig().get().find(getInstalledItemId(kCardPartId).value_or(0));
  if (!row) return std::nullopt;
  return CardBackgroundData::fromTable(*row);
}

// The address is the player's own: the log line keeps it out.
bool BagManager::requestExchangeReal(std::int64_t uid, const pf::Table& item, const std::string&, const std::string&,
                                     const std::string&) {
  // An item that is not an object, or has no id, is logged as 0; the answer is true either way.
  const int itemId = item.is_object() ? item.value("id", 0) : 0;
  print_manager("BagManager:requestExchangeReal %lld %d *** *** ***", static_cast<long long>(uid), itemId);
  return true;
}

}  // namespace mj
