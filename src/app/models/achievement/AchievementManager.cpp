/*
 * Answers every lookup with null, so callers must handle a missing row.
 */
#include "app/models/achievement/AchievementManager.h"

namespace mj {

std::shared_ptr<const AchievementData> AchievementManager::getAchievementDataWithId(std::optional<int>) const {
  return nullptr;
}

}  // namespace mj
