#include "services/models/achievement/AchievementManager.h"

#include "services/utils/Log.h"

namespace mj {

std::shared_ptr<const AchievementData> AchievementManager::getAchievementDataWithId(std::optional<int>) const {
  return nullptr;
}

void AchievementManager::updateUserTitleId(int titleId) {
  print_manager("AchievementManager:updateUserTitleId %d", titleId);
}

void AchievementManager::updateAchievementInfo(const pf::Table&) {
  print_manager("AchievementManager:updateAchievementInfo");
}

}  // namespace mj
