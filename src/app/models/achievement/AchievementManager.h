#pragma once
#include <memory>
#include <optional>

#include "app/models/achievement/AchievementData.h"
#include "app/models/base/ManagerBase.h"

namespace mj {

// The achievements of the player. The achievement table is not loaded yet, so no id has a row.
class AchievementManager : public ManagerBase {
 public:
  // The row of that id, or none (also for a missing id).
  std::shared_ptr<const AchievementData> getAchievementDataWithId(std::optional<int> id) const;
};

}  // namespace mj
