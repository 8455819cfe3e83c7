#include "services/models/vip/VipManager.h"

#include <algorithm>

#include "services/utils/Log.h"

namespace mj {

pf::Table VipManager::changeVipInfo(int, int) {
  return nullptr;
}

void VipManager::clearOldLocalData() {
  print_manager("VipManager:clearOldLocalData");
  currentLevel_.reset();
  currentPoints_ = 0;
  oldLevel_.reset();
  oldIntegral_ = oldMaxIntegral_ = upAddIntegral_ = 0;
  canLevelUp_ = false;
}

// The record of the player's level carries the player's points.
VipDataPtr VipManager::getVipDataByLevel(int level) const {
  const auto found = levels_.find(level);
  if (found == levels_.end()) return nullptr;
  auto record = std::make_shared<VipData>(found->second);
  if (currentLevel_ && level == std::max(*currentLevel_, 1)) record->setIntegral(currentPoints_);
  return record;
}

VipDataPtr VipManager::getCurrentVipData() const {
  if (!currentLevel_) return nullptr;
  return getVipDataByLevel(std::max(*currentLevel_, 1));
}

VipDataPtr VipManager::getAddGoldBeginLevelVipData(int percent) const {
  for (const auto& [level, record] : levels_) {
    if (record.getShopGoldAddPer() > percent) return std::make_shared<VipData>(record);
  }
  return std::make_shared<VipData>();
}

void VipManager::setVipDataList(const std::map<int, VipData>& levels) {
  levels_ = levels;
  for (auto& [level, record] : levels_) record.setLevel(level);
}

void VipManager::setCurrentVip(int level, long long points) {
  currentLevel_ = level;
  currentPoints_ = points;
}

void VipManager::setOldVip(std::optional<int> level, long long points, long long threshold) {
  oldLevel_ = level;
  oldIntegral_ = points;
  oldMaxIntegral_ = threshold;
}

}  // namespace mj
