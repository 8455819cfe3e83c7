#include "services/models/bag/BagManager.h"

#include "services/configs/EquipPartIdConfig.h"
#include "services/configs/HandConfig.h"
#include "services/utils/Log.h"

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
  if (itemId) installed_[partId] = *itemId;
  else installed_.erase(partId);
}

std::optional<int> BagManager::getInstalledItemId(int partId) const {
  const auto it = installed_.find(partId);
  return it == installed_.end() ? std::nullopt : std::optional<int>(it->second);
}

void BagManager::didLookItem(int itemId) { print_manager("BagManager:didLookItem %d", itemId); }

SendResult BagManager::requestInstallEquip(std::int64_t uid, std::optional<int> partId, const ItemDataPtr& item) {
  if (!partId || !item) return {false, "没有装备信息"};
  print_manager("BagManager:requestInstallEquip %lld %d %d", static_cast<long long>(uid), *partId, item->getId());
  return {true, ""};
}

SendResult BagManager::requestUninstallEquip(std::int64_t uid, std::optional<int> partId, const ItemDataPtr& item) {
  print_manager("BagManager:requestUninstallEquip %lld %d %d", static_cast<long long>(uid), partId.value_or(-1),
                item ? item->getId() : -1);
  return {true, ""};
}

SendResult BagManager::requestUseItem(std::int64_t uid, int itemId) {
  print_manager("BagManager:requestUseItem %lld %d", static_cast<long long>(uid), itemId);
  return {true, ""};
}

SendResult BagManager::requestMergeFragment(std::int64_t uid, int fragmentId, long long count, int mergeId,
                                            long long mergeCount) {
  print_manager("BagManager:requestMergeFragment %lld %d %lld %d %lld", static_cast<long long>(uid), fragmentId, count,
                mergeId, mergeCount);
  return {true, ""};
}

SendResult BagManager::requestSaleItem(std::int64_t uid, int itemId, long long count, long long price) {
  print_manager("BagManager:requestSaleItem %lld %d %lld %lld", static_cast<long long>(uid), itemId, count, price);
  return {true, ""};
}

SendResult BagManager::requestSaleTimeItem(std::int64_t uid, int itemId, long long count, long long price) {
  print_manager("BagManager:requestSaleTimeItem %lld %d %lld %lld", static_cast<long long>(uid), itemId, count, price);
  return {true, ""};
}

SendResult BagManager::requestExchangeHuafei(std::int64_t uid, const ItemDataPtr& row, const std::string&) {
  // The phone number never reaches a log line.
  print_manager("BagManager:requestExchangeHuafei %lld %d ***", static_cast<long long>(uid), row ? row->getId() : -1);
  return {true, ""};
}

// The address is the player's own: the log line keeps it out.
SendResult BagManager::requestExchangeReal(std::int64_t uid, const ItemDataPtr& row, const std::string&,
                                           const std::string&, const std::string&) {
  print_manager("BagManager:requestExchangeReal %lld %d *** *** ***", static_cast<long long>(uid),
                row ? row->getId() : -1);
  return {true, ""};
}

}  // namespace mj
