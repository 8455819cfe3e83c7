// The controller's reward dialogs: award, level-up, achievements, titles and the arena level, shown
// one after another when several fall due together.
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "ui/controllers/ControllerBase.h"
#include "services/models/achievement/AchievementManager.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/title/TitleManager.h"
#include "services/models/user/UserManager.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/ToastRootLayer.h"

namespace mj {

namespace {

// Seconds handed to showNewTitle's one-shot timer: 0.5 puts the title check half a second after
// the step that asked for it.
constexpr float kRewardDelay = 0.5f;

// A missing alert root counts as nothing open, so a false result does not promise that a dialog
// can be shown; callers test the root themselves before using it.
bool anyOpen(const AlertRootLayerPtr& alerts, std::initializer_list<int> ids) {
  if (!alerts) return false;
  for (int id : ids) {
    if (alerts->getAlertLayerWithId(id)) return true;
  }
  return false;
}

}  // namespace

// False means an award or level-up dialog is still open; the stored levels are left alone, so a
// later call can show the rise. True means the check was carried out, even if no dialog came up.
bool ControllerBase::showLevelUp() {
  if (anyOpen(alertRootLayer_, {AlertId::kGainAward, AlertId::kLevelUp})) return false;
  auto users = gMgr().getUserManager();
  const auto oldLevel = users->getOldLevel();
  const auto newLevel = users->getNewLevel();
  // Both levels must be known and the new one higher: 4 to 5 opens the dialog, while 5 to 5 or a
  // missing level does not.
  const bool rose = oldLevel && newLevel && *oldLevel < *newLevel && alertRootLayer_ &&
                    alertRootLayer_->showLevelUp(*oldLevel, *newLevel);
  users->didShowLevelUp();
  // With a level-up dialog on screen, achievements and titles wait for
  // updateLevelAlertDidClickedClose. Without one nobody would close it, so they are started here.
  if (!rose) {
    showNewAchievement(kRewardDelay);
    showNewTitle(kRewardDelay);
  }
  return true;
}

void ControllerBase::showNewAchievement(float) {
  auto achievements = gMgr().getAchievementManager();
  const pf::Table list = achievements->getNewAchievements();
  if (!list.is_array() || list.empty()) return;
  auto titles = gMgr().getTitleManager();
  for (const pf::Table& achievement : list) {
    const pf::Table id = achievement.value("id", pf::Table());
    // An entry whose id is not an integer, or is unknown to the title manager, gets no toast, yet
    // the call after the loop still covers the whole list.
    if (!id.is_number_integer() || !titles->isExistAchievementId(id.get<int>())) continue;
    addToast("恭喜您完成成就：" + achievement.value("content", std::string()), ToastRootLayer::kDefaultDuration);
  }
  achievements->didShowNewAchievement();
}

void ControllerBase::showNewTitle(float seconds) {
  // A check already waiting is kept, so several calls in quick succession end in one title dialog.
  if (titleCheck_.isActive()) return;
  titleCheck_ = scheduleOnceTimer(
      [this] {
        auto titles = gMgr().getTitleManager();
        // Tested when the timer fires, not when it is set, because a dialog may open in between.
        // Leaving here does not mark the titles as shown, so a later call can still bring them.
        if (anyOpen(alertRootLayer_, {AlertId::kGainAward, AlertId::kLevelUp, AlertId::kCompleteAchieve})) return;
        if (titles->getNewTitles().empty()) return;
        if (alertRootLayer_) alertRootLayer_->showTitleCompleteAlert(titles->getNewTitles());
        titles->didShowNewTitle();
      },
      seconds);
}

bool ControllerBase::showArenaLevelChange(bool force) {
  if (className_ == "GameArenaController" && !force) return false;
  auto arena = gMgr().getArenaManager();
  if (arena->getLevelChange() == 0 || !alertRootLayer_) return false;
  if (anyOpen(alertRootLayer_, {AlertId::kGainAward, AlertId::kLevelUp, AlertId::kCompleteAchieve,
                                AlertId::kArenaLevelChange})) {
    return false;
  }
  const pf::Table& level = arena->getArenaLevelData();
  const pf::Table params{{"oldLevelData", arena->getOldArenaLevelData()},
                         {"newLevelData", level},
                         {"winrateInfo", {{"winrate", level.value("winrate", pf::Table())},
                                          {"rank", level.value("rank", pf::Table())}}}};
  auto dialog = AlertViewRegistry::createView("ArenaLevelChangeAlertLayer", {AlertId::kArenaLevelChange, params, nullptr});
  alertRootLayer_->pushAlertLayer(dialog);
  // Has to follow the building of params: stored earlier, the new level would reach the dialog as
  // the old one too.
  arena->setOldArenaLevelData(level);
  return true;
}

// Both buttons of the award dialog end the same way on every screen but the home.
// The bus rows that bring rewards.
void ControllerBase::handleOnAchievement(const BusPayload&) {
  gMgr().getTitleManager()->updateIsHasUnread();
  showNewAchievement(kRewardDelay);
}

void ControllerBase::handleLevelUp(const BusPayload&) { showLevelUp(); }

void ControllerBase::handleResponseArenaLevelInfo(const BusPayload&) { showArenaLevelChange(); }

void ControllerBase::gainAwardAlertDidClickedConfirm(AlertLayerBase& alert) {
  // Hidden first because an open award dialog blocks both calls below. The level-up goes before
  // the arena level, which then waits until the level-up dialog closes.
  alert.hide(true);
  showLevelUp();
  showArenaLevelChange();
}

void ControllerBase::gainAwardAlertDidClickedClose(AlertLayerBase& alert) {
  alert.hide(true);
  showLevelUp();
  showArenaLevelChange();
}

void ControllerBase::updateLevelAlertDidClickedClose(AlertLayerBase& alert) {
  alert.hide(true);
  showNewAchievement(kRewardDelay);
  showNewTitle(kRewardDelay);
  showArenaLevelChange();
}

void ControllerBase::titleCompleteAlertDidClickedClose(AlertLayerBase& alert) {
  alert.hide(true);
  showArenaLevelChange();
}

void ControllerBase::arenaLevelChangeAlertDidClickedClose(AlertLayerBase& alert) { alert.hide(true); }

}  // namespace mj
