#pragma once
#include <memory>
#include <optional>

#include "services/models/achievement/AchievementData.h"
#include "services/models/base/ManagerBase.h"
#include "platform/base/Table.h"

namespace mj {

// The achievements of the player. The achievement table is not loaded yet, so no id has a row.
class AchievementManager : public ManagerBase {
 public:
  // The row of that id, or none (also for a missing id).
  std::shared_ptr<const AchievementData> getAchievementDataWithId(std::optional<int> id) const;
  // The achievement used as the player's title; only logged until the table exists.
  virtual void updateUserTitleId(int titleId);
  // The achievement states of the system information; only logged until the table exists.
  virtual void updateAchievementInfo(const pf::Table& achievements);
  // The newly completed achievements ({id, content} each), oldest first; shown once, then cleared.
  const pf::Table& getNewAchievements() const { return newAchievements_; }
  void addNewAchievement(const pf::Table& achievement) { newAchievements_.push_back(achievement); }
  void didShowNewAchievement() { newAchievements_ = pf::Table::array(); }

 private:
  pf::Table newAchievements_ = pf::Table::array();
};

}  // namespace mj
