#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/models/base/ManagerBase.h"
#include "services/models/push/PushData.h"

namespace mj {

// The phone's reminders while the game is not running: 21:00 on the second, fourth and eighth day
// after registration, then a daily one naming tomorrow's sign-in gold, the tasks or the table.
// Planned once per run from the registration time and the server clock (days at midnight UTC+8);
// every planning first clears what was planned before. Each planning writes a status line per
// reminder into the local data for the developer tools.
class PushManager : public ManagerBase {
 public:
  static constexpr std::int64_t kSecondDayOffset = 45 * 3600;
  static constexpr std::int64_t kFourthDayOffset = 93 * 3600;
  static constexpr std::int64_t kEighthDayOffset = 189 * 3600;
  static constexpr std::int64_t kDayAhead = 24 * 3600;

  void initConfig() override;
  void reloadConfig() override;

  // Clears the planned reminders and plans anew; the home screen calls it once per run.
  void updateLocalPush();
  bool getDidPlanThisRun() const { return didPlan_; }
  // Plans the daily reminder (after the eighth day's 21:00).
  void eighthDayAfterPush();

  // A row's title and content; the built-in texts while the table is not loaded.
  std::pair<std::string, std::string> getTitleContentById(int id);
  PushDataPtr getPushDataById(int id);
  const std::vector<PushDataPtr>& getPushDataArr();

  // The three register-day offsets in seconds from the start of the registration day; developer
  // builds take them from the local data ("hours,minutes,seconds").
  static std::int64_t secondDayOffset();
  static std::int64_t fourthDayOffset();
  static std::int64_t eighthDayOffset();

 private:
  int dailyGold();
  bool plan(int id, std::int64_t delay, std::optional<int> number = std::nullopt);

  std::vector<PushDataPtr> pushDataArr_;
  bool loaded_ = false;
  bool didPlan_ = false;
};

}  // namespace mj
