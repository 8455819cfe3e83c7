/*
 * Decides which reward dialog a screen shows next. Bus events and the close hooks of the dialogs
 * both lead into the same few openers, which look up the open dialogs by id and give way when one
 * that blocks them is in front. What is due stays in the user, achievement, title and arena
 * managers until an opener marks it as shown, so a refused opener loses nothing and can be called
 * again. The only state kept here is the timer of the pending title check.
 */
#include "ui/controllers/components/RewardComponent.h"

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/models/achievement/AchievementManager.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/title/TitleManager.h"
#include "services/models/user/UserManager.h"
#include "services/network/NetCode.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/ToastRootLayer.h"
#include "platform/base/TableReader.h"
#include "ui/views/system/MigrationAlertOpeners.h"
#include "ui/views/reward/RewardAlertOpeners.h"

namespace mj {
namespace {

// Without an alert layer nothing counts as open, so callers that need the layer must still test it
// themselves.
bool anyOpen(const AlertRootLayerPtr& alerts, std::initializer_list<int> ids) {
  if (!alerts) return false;
  for (int id : ids) {
    if (alerts->getAlertLayerWithId(id)) return true;
  }
  return false;
}

}  // namespace

// A rise from level 4 to 5 opens the dialog and leaves achievements and titles to its close hook;
// 5 to 5, an unknown level or a missing alert layer goes straight on to them. The result is
// therefore true even when no dialog was opened.
bool RewardComponent::showLevelUp() {
  const AlertRootLayerPtr alerts = getController().getAlertRootLayer();
  if (anyOpen(alerts, {AlertId::kGainAward, AlertId::kLevelUp})) return false;
  auto users = gMgr().getUserManager();
  const auto oldLevel = users->getOldLevel();
  const auto newLevel = users->getNewLevel();
  const bool rose = oldLevel && newLevel && *oldLevel < *newLevel && alerts &&
                    RewardAlertOpeners(*alerts).showLevelUp(*oldLevel, *newLevel);
  // The levels were copied above, so the rise can be marked as shown here, whether or not the
  // dialog opened. The early return at the top skips this mark, which keeps the rise due for the
  // next call.
  users->didShowLevelUp();
  if (!rose) {
    showNewAchievement(kRewardDelay);
    showNewTitle(kRewardDelay);
  }
  return true;
}

void RewardComponent::showNewAchievement(float) {
  auto achievements = gMgr().getAchievementManager();
  const auto list = achievements->getNewAchievementList();
  if (!list || list->empty()) return;
  auto titles = gMgr().getTitleManager();
  for (const auto& achievement : *list) {
    // Achievements that belong to no title get no toast, yet the call after the loop clears them
    // with the rest.
    if (!titles->isExistAchievementId(achievement->getId())) continue;
    getController().addToast("恭喜您完成成就：" + achievement->getContent(), ToastRootLayer::kDefaultDuration);
  }
  achievements->didShowNewAchievement();
}

void RewardComponent::showNewTitle(float seconds) {
  // While a check is pending a further call is dropped along with its delay; the running check
  // reads the queue only when it fires, so it also finds titles added in the meantime.
  if (titleCheck_.isActive()) return;
  titleCheck_ = getController().scheduleOnceTimer([this] { checkNewTitles(); }, seconds);
}

void RewardComponent::checkNewTitles() {
  const AlertRootLayerPtr alerts = getController().getAlertRootLayer();
  // Two reward dialogs never stack: the titles wait for the one in front.
  if (anyOpen(alerts, {AlertId::kGainAward, AlertId::kLevelUp, AlertId::kCompleteAchieve, AlertId::kCompleteTitle,
                       AlertId::kArenaLevelChange})) {
    // No new timer is set here: the queue stays as it is, and a later call of showNewTitle has to
    // bring the check back.
    return;
  }
  if (!hasNewTitles()) {
    // No titles: the arena level, which follows them, comes now.
    showArenaLevelChange();
    return;
  }
  auto titles = gMgr().getTitleManager();
  // The queue is emptied even when no dialog can be made, so the titles are not announced again.
  if (alerts) RewardAlertOpeners(*alerts).showTitleCompleteAlert(pf::Table(*titles->getNewTitleList()));
  // Must follow the dialog, which is filled from this queue.
  titles->didShowNewTitle();
}

bool RewardComponent::hasNewTitles() {
  const auto& queue = gMgr().getTitleManager()->getNewTitleList();
  return queue && !queue->empty();
}

// False means that nothing was opened: no change is due, there is no alert layer, a dialog is in
// front, or this is the arena table without force.
bool RewardComponent::showArenaLevelChange(bool force) {
  if (getController().getClassName() == "GameArenaController" && !force) return false;
  auto arena = gMgr().getArenaManager();
  const AlertRootLayerPtr alerts = getController().getAlertRootLayer();
  if (arena->getChangeArenaLevel() == 0 || !alerts) return false;
  // A title dialog in front does not hold it back: a change left waiting is forgotten after 5 s.
  if (anyOpen(alerts, {AlertId::kGainAward, AlertId::kLevelUp, AlertId::kCompleteAchieve, AlertId::kArenaLevelChange})) {
    return false;
  }
  const ArenaLevelDataPtr level = arena->getArenaLevelData();
  // This is a reference to the manager's own pointer, so the parameters have to be built from it
  // before setOldArenaLevelData replaces it below.
  const ArenaLevelDataPtr& old = arena->getOldArenaLevelData();
  const pf::Table params{
      {"oldLevelData", old ? old->toTable() : pf::Table()},
      {"newLevelData", level ? level->toTable() : pf::Table()},
      {"winrateInfo", {{"winrate", arena->getCurrentLevelWinrate()}, {"rank", arena->getCurrentLevelRank()}}}};
  auto dialog =
      AlertViewRegistry::createView("ArenaLevelChangeAlertLayer", {AlertId::kArenaLevelChange, params, nullptr});
  alerts->pushAlertLayer(dialog);
  // The level now shown becomes the old one for the next change. It is stored as a separate copy,
  // so later edits to the manager's current record do not reach it.
  arena->setOldArenaLevelData(level ? std::make_shared<ArenaLevelData>(*level) : nullptr);
  return true;
}

// Both buttons of the award dialog end the same way on every screen but the home.
void RewardComponent::gainAwardAlertDidClickedConfirm(AlertLayerBase& alert) {
  // Hiding comes first because the openers below look for open dialogs. If the level-up dialog
  // opens, the arena opener finds it and gives way until that one closes. If the level did not
  // rise, the title check waits 0.5 s while the arena dialog opens at once; the check then finds
  // it in front, and the titles wait for its close hook.
  alert.hide(true);
  showLevelUp();
  showArenaLevelChange();
}

void RewardComponent::gainAwardAlertDidClickedClose(AlertLayerBase& alert) {
  alert.hide(true);
  showLevelUp();
  showArenaLevelChange();
}

void RewardComponent::updateLevelAlertDidClickedClose(AlertLayerBase& alert) {
  alert.hide(true);
  showNewAchievement(kRewardDelay);
  showNewTitle(kRewardDelay);
  // Although called last, this opens before any title dialog, since the title check above only
  // starts a timer.
  showArenaLevelChange();
}

void RewardComponent::titleCompleteAlertDidClickedClose(AlertLayerBase& alert) {
  alert.hide(true);
  showArenaLevelChange();
}

void RewardComponent::arenaLevelChangeAlertDidClickedClose(AlertLayerBase& alert) {
  alert.hide(true);
  // Titles that came while the arena level was in front follow it.
  if (hasNewTitles()) showNewTitle(kRewardDelay);
}

void RewardComponent::initEventListener() {
  regHandler("onPublishAchievement", &RewardComponent::handleOnAchievement);
  regHandler("responseSignAward", &RewardComponent::handleSignAward);
  regHandler(EVENT_DID_LEVEL_UP, &RewardComponent::handleLevelUp);
  regHandler("responseGetNewbieGift", &RewardComponent::handleGetNewbieGift);
  regHandler("responseArenaLevelInfo", &RewardComponent::handleResponseArenaLevelInfo);
  regHandler("responseQianyiGetAward", &RewardComponent::handleQianyiGetAward);
  regHandler("responseHongBaoRecycle", &RewardComponent::handleBinFenPackagePayed);
  regHandler("responseRedSignAward", &RewardComponent::handleRedSignAward);
}

void RewardComponent::handleOnAchievement(const BusPayload&) {
  // The unread mark is refreshed before showNewAchievement clears the list of new achievements.
  gMgr().getTitleManager()->updateIsHasUnread();
  showNewAchievement(kRewardDelay);
}

void RewardComponent::handleLevelUp(const BusPayload&) { showLevelUp(); }

// Not forced, so on the arena table this answer opens nothing.
void RewardComponent::handleResponseArenaLevelInfo(const BusPayload&) { showArenaLevelChange(); }

// The code of the answer is not looked at; a filled "data" alone decides whether the award dialog
// opens.
void RewardComponent::handleSignAward(const BusPayload& msg) {
  const AlertRootLayerPtr alerts = getController().getAlertRootLayer();
  if (pf::TableReader::isFilled(msg.data, "data") && alerts)
    RewardAlertOpeners(*alerts).showGainAwardAlert(pf::TableReader::field(msg.data, "data"));
}

// An OK answer without data ends silently. Codes other than OK and the two named ones are reported
// as a network error.
void RewardComponent::handleGetNewbieGift(const BusPayload& msg) {
  ControllerBase& controller = getController();
  if (pf::TableReader::fieldAs<int>(msg.data, "code") == NetCode::OK) {
    const AlertRootLayerPtr alerts = controller.getAlertRootLayer();
    if (pf::TableReader::isFilled(msg.data, "data") && alerts)
      RewardAlertOpeners(*alerts).showGainAwardAlert(pf::TableReader::field(msg.data, "data"));
  } else if (pf::TableReader::fieldAs<int>(msg.data, "code") == NetCode::ACTIVITY::NEWBIE_GIFT_ALREADY_GET_AWARD) {
    controller.addToast("您已经领取过该天的奖励了", ToastRootLayer::kDefaultDuration);
  } else if (pf::TableReader::fieldAs<int>(msg.data, "code") == NetCode::ACTIVITY::NEWBIE_GIFT_OUT_DATE) {
    controller.addToast("对不起，该天奖励已经过期了", ToastRootLayer::kDefaultDuration);
  } else {
    controller.addToast("网络错误", ToastRootLayer::kDefaultDuration);
  }
}

// An OK answer with empty data changes nothing, not even the profile. An award that was already
// collected is passed over in silence, while other codes open the failure dialog.
void RewardComponent::handleQianyiGetAward(const BusPayload& msg) {
  ControllerBase& controller = getController();
  const AlertRootLayerPtr alerts = controller.getAlertRootLayer();
  if (pf::TableReader::fieldAs<int>(msg.data, "code") == NetCode::OK) {
    if (!pf::TableReader::isFilled(msg.data, "data")) return;
    controller.reloadProfile();
    if (alerts) RewardAlertOpeners(*alerts).showGainAwardAlert(pf::TableReader::field(msg.data, "data"));
  } else if (pf::TableReader::fieldAs<int>(msg.data, "code") != NetCode::USR::HAS_GET_OPPO_MOVE_AWARD && alerts) {
    MigrationAlertOpeners(*alerts).showQianyiGetAwardFailedAlert();
  }
}

void RewardComponent::handleBinFenPackagePayed(const BusPayload& msg) {
  ControllerBase& controller = getController();
  if (pf::TableReader::fieldAs<int>(msg.data, "code") == NetCode::OK) {
    // The profile is reloaded even when the answer brings no award data to show.
    controller.reloadProfile();
    const pf::Table& awards = pf::TableReader::field(msg.data, "awardData");
    const AlertRootLayerPtr alerts = controller.getAlertRootLayer();
    if (!awards.is_null() && alerts) RewardAlertOpeners(*alerts).showGainAwardAlert(awards);
  } else {
    controller.addToast("购买缤纷礼包失败", ToastRootLayer::kDefaultDuration);
  }
}

void RewardComponent::handleRedSignAward(const BusPayload&) {}

}  // namespace mj
