/*
 * Runs one pass over the home screen's due dialogs: migration first, then a login check and a
 * table of steps tried in order until one answers. Steps read their state from the managers behind
 * gMgr() and open dialogs through the alert layer of home_. Where a dialog must not repeat, its
 * step records that in a manager, or in one static flag for the privilege toast, because the chain
 * object itself keeps nothing between passes. A pass can therefore be run again whenever data
 * arrives or a dialog closes, and it picks up at the next thing due.
 */
#include "ui/controllers/HomeStartAlerts.h"

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "ui/controllers/HomeController.h"
#include "services/models/activity/ActivityManager.h"
#include "services/models/ad/AdManager.h"
#include "services/models/bag/BagManager.h"
#include "services/models/customized/CustomizedManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/notice/NoticeManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/relief/ReliefManager.h"
#include "services/models/sign/SignManager.h"
#include "services/models/st/STManager.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "ui/uikit/AlertGoodsSource.h"
#include "ui/views/hongbao/HongBaoAlertOpeners.h"
#include "ui/views/hongbao/ShouQiHongBaoAnimAlertLayer.h"
#include "ui/views/bag/ItemAlertOpeners.h"
#include "ui/views/system/MigrationAlertOpeners.h"
#include "ui/views/package/PackageAlertOpeners.h"
#include "ui/views/reward/RewardAlertOpeners.h"
#include "ui/views/system/SystemAlertOpeners.h"

namespace mj {

namespace {

using Result = std::optional<bool>;

// The bound is exclusive: 999 gold still qualifies for relief, 1000 does not.
constexpr long long kReliefGoldBound = 1000;
constexpr int kFirstChargeTab = 1000007;
constexpr double kCustomizedToastSeconds = 4;

bool isLogin() { return gMgr().getLoginManager()->getIsLogin(); }

// A uid that is missing or stored as another type becomes 0, and the activity list is then
// requested for 0.
int ownUid() {
  const pf::Table uid = getValue(kUid);
  return uid.is_number_integer() ? uid.get<int>() : 0;
}

// A missing or non-boolean value counts as not a guest, so only a stored true lets the refusal
// check in autoShowRedSign skip the step.
bool isGuest() {
  const pf::Table guest = getValue(kIsGuest);
  return guest.is_boolean() && guest.get<bool>();
}

}  // namespace

Result HomeStartAlerts::showStartAlert() {
  // The condition tests whether the Result holds a value, not whether that value is true. An
  // answer of false therefore ends the pass just as true does. Migration runs ahead of the login
  // check because its kinds 1 and 2 may show to a player who is not logged in.
  if (Result result = autoShowQianyi()) return result;
  if (!isLogin()) {
    // A tab remembered for reopening is dropped here, so it does not pop up after a later login.
    gMgr().getActivityManager()->setOpenActivityId(std::nullopt);
    return false;
  }
  // One open dialog is enough to hold the table back. Migration has already had its turn by now,
  // so it is not held back by this count.
  if (home_.getAlertCount() > 0) return false;
  using Step = Result (HomeStartAlerts::*)();
  // The order is the priority. A step that waits also holds back the ones behind it: while the
  // notice has not arrived, autoShowNotice answers false and the newbie sign-in, activity and
  // later steps are not reached.
  static constexpr Step kSteps[] = {
      &HomeStartAlerts::autoShowRedSign,        &HomeStartAlerts::autoShowGuide,
      &HomeStartAlerts::autoShowHuiGui,         &HomeStartAlerts::autoShowNotice,
      &HomeStartAlerts::autoShowNewbieSign,     &HomeStartAlerts::autoShowActivity,
      &HomeStartAlerts::autoShowStorageGuide,   &HomeStartAlerts::autoShowRelief,
      &HomeStartAlerts::autoShowEquipRemainDay, &HomeStartAlerts::autoShowAd,
      &HomeStartAlerts::autoShowRechargePackage, &HomeStartAlerts::autoShowFiveDaysPackage,
      &HomeStartAlerts::autoShowCustomizedSign};
  for (Step step : kSteps) {
    if (Result result = (this->*step)()) return result;
  }
  return std::nullopt;
}

// Until the migration answer is in, this returns false and the whole chain waits, logged in or
// not. Afterwards it opens one of three dialogs by kind, or lets the chain go on.
Result HomeStartAlerts::autoShowQianyi() {
  auto migration = gMgr().getCustomizedManager();
  if (!migration->getDidGetQianyi()) return false;
  const auto [show, kind] = migration->getDidShowQianyi() ? std::pair<bool, int>{false, 0} : migration->getNeedShowAlert();
  if (show && kind >= 1 && kind <= 3) {
    // The award of kind 3 needs a login. Returning before the shown flag is set keeps it due, so a
    // pass after login can still open it.
    if (kind == 3 && !isLogin()) return false;
    const bool forced = migration->getQianyiIsForce().value_or(false);
    if (auto alerts = home_.getAlertRootLayer()) {
      if (kind == 1)
        MigrationAlertOpeners(*alerts).showQianyiTipUpdateAlert(migration->getQianyiTipUpdateMsg().value_or(""),
                                                                forced);
      if (kind == 2)
        MigrationAlertOpeners(*alerts).showQianyiForceUpdateAlert(migration->getQianyiForceUpdateMsg().value_or(""),
                                                                  forced);
      if (kind == 3)
        MigrationAlertOpeners(*alerts).showQianyiGetAwardAlert(migration->getQianyiGetAwardMsg().value_or(""));
    }
    // One flag covers the three kinds: once it is set, the pair above becomes {false, 0} and
    // getNeedShowAlert is no longer asked.
    migration->setDidShowQianyi(true);
    return true;
  }
  // Reached when no dialog is due. A running award request still holds the other dialogs back
  // until it ends.
  if (migration->getIsRequestingQianyiAward()) return false;
  return std::nullopt;
}

Result HomeStartAlerts::autoShowRedSign() {
  auto sign = gMgr().getSignManager();
  // This comes before the wait for sign data, so a guest who refused the login does not hold up
  // the chain while that data is missing.
  if (sign->getGuestLingQuHongBaoDidRefuseLogin() && isGuest()) return std::nullopt;
  if (!sign->getIsDidGetSignInfo()) return false;
  if (!sign->hasSevenDayHongBaoSign()) return std::nullopt;
  auto menu = home_.getHomeMenu();
  VKButtonPtr button = menu ? menu->getHongBaoButton() : nullptr;
  // Without the menu's red-envelope button the envelope has nowhere to fly: the later dialogs go on.
  if (!button) return std::nullopt;
  // The point is local to the button, while the envelope is animated from another layer, so it is
  // converted to world coordinates first.
  const pf::Vec2 flyPos = button->convertToWorldSpace(pf::Vec2(50, 30));
  if (auto alerts = home_.getAlertRootLayer()) {
    const AlertLayerBasePtr opening = HongBaoAlertOpeners(*alerts).showShouQiHongBaoAnimAlertLayer(
        {{"isDouble", sign->todayIsDoubleHongBaoSign()}, {"flyPos", {{"x", flyPos.x}, {"y", flyPos.y}}}});
    // Once the envelope has flown into the button, the red-envelope dialog opens as an automatic opening.
    if (auto anim = std::dynamic_pointer_cast<ShouQiHongBaoAnimAlertLayer>(opening)) {
      // The close callback may run after the menu is gone. The weak pointer keeps it from
      // prolonging the menu's life, and a failed lock skips the opening.
      std::weak_ptr<HomeMenuNode> weakMenu = menu;
      HomeController* home = &home_;  // the menu lives on the home screen: alive menu, alive screen
      anim->setCloseCallBack([home, weakMenu] {
        if (auto shown = weakMenu.lock()) home->homeMenuDidClickedHongBao(*shown, true);
      });
    }
  }
  return true;
}

Result HomeStartAlerts::autoShowGuide() {
  auto menu = home_.getHomeMenu();
  auto guides = home_.getGuideRootLayer();
  if (menu && home_.getIsGuide()) {
    // While guide 1 runs and the halls are still flying out, the pass stops with the guide flag
    // left set, so a later pass tries again.
    if (guides && guides->getExecuteingGuideId() == 1 && !menu->isPlayHallFlayOutDone()) return false;
    home_.setIsGuide(false);
    menu->executeGuide(0);
    // The menu guide now takes the screen. The answer is false, since no dialog was opened, but it
    // stops the chain all the same.
    return false;
  }
  if (guides && guides->getGuideLayer()) return false;
  return std::nullopt;
}

Result HomeStartAlerts::autoShowHuiGui() {
  auto packages = gMgr().getPackageManager();
  pf::Table info = packages->getHuiGuiInfo();
  // An absent trigger reads as a null table, which differs from 1, so it skips the step like any
  // other value.
  if (!info.is_object() || info.value("isTrigge", pf::Table()) != 1) return std::nullopt;
  // The trigger is spent before the package opens: 1 becomes 0 and is stored back, so the next
  // pass falls through at the check above.
  info["isTrigge"] = 0;
  packages->setHuiGuiInfo(info);
  // Opened as the storage box opens it, so the pack's goods must be on sale; the pass ends either way.
  if (auto alerts = home_.getAlertRootLayer()) {
    PackageAlertOpeners(*alerts).showPackageAlertById({{"pid", PackageIdConfig::kHuiGui}}, true);
  }
  return true;
}

Result HomeStartAlerts::autoShowNotice() {
  auto notices = gMgr().getNoticeManager();
  if (!notices->getDidGetNotice()) return false;
  if (notices->getDidShowNotice()) return std::nullopt;
  // Marked before the opening is attempted. If showNotice then opens nothing, the chain moves on
  // and later passes skip the notice while the flag stands.
  notices->didShowNotice();
  auto alerts = home_.getAlertRootLayer();
  if (!alerts || !SystemAlertOpeners(*alerts).showNotice()) return std::nullopt;
  if (STManager* st = gVKSTMgr()) st->stLEShowNoticeAlert();
  return true;
}

Result HomeStartAlerts::autoShowNewbieSign() {
  auto sign = gMgr().getSignManager();
  // Asked before the sign data, so once the dialog has been shown this step no longer waits for
  // anything.
  if (sign->getIsDidAutoShow()) return std::nullopt;
  if (!sign->getIsDidGetSignInfo()) return false;
  // Leaves the auto-show flag unset, so the step is judged afresh on the next pass.
  if (sign->getSignType() != SignManager::kNewbieSignType || sign->getTodayIsSigned()) return std::nullopt;
  sign->setIsDidAutoShow(true);
  if (auto alerts = home_.getAlertRootLayer()) SystemAlertOpeners(*alerts).showNewbieSignAlert();
  return true;
}

bool HomeStartAlerts::reopenActivityTab() {
  auto activities = gMgr().getActivityManager();
  // The id is held in a local copy, which lets the stored one be cleared below. Each stored id
  // thus reopens the centre once.
  const std::optional<int> tab = activities->getOpenActivityId();
  if (!tab) return false;
  activities->requestActivityList(ownUid());
  if (auto alerts = home_.getAlertRootLayer())
    SystemAlertOpeners(*alerts).showActivityAlert(false, true, {{"tabId", *tab}});
  activities->setOpenActivityId(std::nullopt);
  return true;
}

Result HomeStartAlerts::autoShowActivity() {
  // The popup wins over a remembered tab. Returning here leaves that tab stored for a later pass.
  if (gMgr().getActivityManager()->isPopupActivityAlert()) {
    if (auto alerts = home_.getAlertRootLayer())
      SystemAlertOpeners(*alerts).showActivityAlert(true, true, pf::Table::object());
    return true;
  }
  if (reopenActivityTab()) return true;
  return std::nullopt;
}

// A guide that did not start must become no value. Passing the plain false on would fill the
// Result and stop the chain.
Result HomeStartAlerts::autoShowStorageGuide() { return showStorageGuide() ? Result(true) : std::nullopt; }

bool HomeStartAlerts::showStorageGuide() {
  auto packages = gMgr().getPackageManager();
  const auto pending = packages->getStorageGuideId();
  if (!pending || pending->entry.is_null()) return false;
  pf::Table row;
  // The loop does not break, so if several rows share the id the last one is used.
  for (const pf::Table& candidate : packages->getTriggerPackageConfig()) {
    const pf::Table id = candidate.value("id", pf::Table());
    // Row ids may be strings or numbers, while the pending kind is text. A numeric 12 is dumped as
    // "12" and can match; a string is taken directly, because dumping it would add quotes.
    if ((id.is_string() ? id.get<std::string>() : id.dump()) == pending->kind) row = candidate;
  }
  auto guides = home_.getGuideRootLayer();
  if (row.is_null() || !guides) return false;
  PackageGuideParams params;
  params.info = pending->entry;
  params.totalRedPoint = packages->getTotalRedPoint();
  // The chain object lives for one call; the guide's tap comes later and reaches the home screen
  // only while it is still there.
  std::weak_ptr<HomeController> home = std::static_pointer_cast<HomeController>(home_.shared_from_this());
  params.callback = [home](pf::Node& layer, VKButton& button) {
    if (auto screen = home.lock()) screen->homeMenuPackageOnClicked(layer, button);
  };
  params.packageConfig = row;
  params.guideConifg = packages->getStorageGuideConifg();
  return guides->checkPackageStorage(params);
}

Result HomeStartAlerts::autoShowRelief() {
  auto users = gMgr().getUserManager();
  const auto& record = users->getUserData();
  if (!record) return false;
  auto relief = gMgr().getReliefManager();
  if (relief->isCheckedRelief()) return std::nullopt;
  // Relief is offered at most once a run, decided by the gold of this first look.
  relief->setCheckedRelief(true);
  // The manager's gold is preferred and the user record fills in when it has none. checkNetRelief
  // is consulted only below the bound.
  if (users->getGold().value_or(record->getGold()) >= kReliefGoldBound || !relief->checkNetRelief()) return std::nullopt;
  if (auto alerts = home_.getAlertRootLayer()) RewardAlertOpeners(*alerts).showNetRelief();
  return true;
}

Result HomeStartAlerts::autoShowEquipRemainDay() {
  auto bag = gMgr().getBagManager();
  // Both the equipment and the bag must have loaded before the expiry report is read.
  if (!bag->getDidInitEquip() || !bag->getDidInitBag()) return false;
  const auto report = bag->getOverShowItemsInfo();
  if (!report || !report->data) return std::nullopt;
  auto alerts = home_.getAlertRootLayer();
  // Items already expired are announced without regard to the reminder flags below.
  if (report->kind == BagManager::kOverGone) {
    if (alerts) ItemAlertOpeners(*alerts).showItemTimeOver(report->data->getItems());
    return true;
  }
  bool remind = false;
  // A one-day reminder may follow an earlier three-day one, as it checks only its own flag. The
  // reverse is blocked by the shared over-items flag. When a one-day report comes again, it drops
  // to the second branch, where that shared flag refuses it.
  if (report->kind == BagManager::kOverOneDay && !bag->getDidShowOneDayItems()) {
    bag->setDidShowOneDayItems(true);
    remind = true;
  } else if (!bag->getDidShowThreeDayItems() && !bag->getDidShowOverItemsAlert()) {
    bag->setDidShowThreeDayItems(true);
    remind = true;
  }
  if (!remind) return std::nullopt;
  bag->setDidShowOverItemsAlert(true);
  if (alerts) ItemAlertOpeners(*alerts).showItemTimeShow(report->data->getItems());
  return true;
}

Result HomeStartAlerts::autoShowAd() {
  auto ads = gMgr().getAdManager();
  if (ads->getIsDidShowAd()) return std::nullopt;
  // Set before the offer is looked up, so a pass that finds no advert uses up the attempt too.
  ads->setIsDidShowAd(true);
  const AdDataPtr offer = ads->getCurrentAdData();
  auto alerts = home_.getAlertRootLayer();
  if (!offer || !alerts || !SystemAlertOpeners(*alerts).showAdAlert(offer)) return std::nullopt;
  // Recorded only once the advert is really on screen.
  ads->didShowAd(offer);
  return true;
}

Result HomeStartAlerts::autoShowRechargePackage() {
  auto packages = gMgr().getPackageManager();
  if (!packages->checkRechargePackage()) return std::nullopt;
  packages->setIsDidAtSeatRefusedBrokeRecharge(false);
  gMgr().getActivityManager()->requestActivityList(ownUid());
  if (auto alerts = home_.getAlertRootLayer())
    SystemAlertOpeners(*alerts).showActivityAlert(true, true, {{"tabId", kFirstChargeTab}});
  return true;
}

Result HomeStartAlerts::autoShowFiveDaysPackage() {
  auto packages = gMgr().getPackageManager();
  auto alerts = home_.getAlertRootLayer();
  if (!packages->isNeedShowFiveDaysPackage() || !alerts) return std::nullopt;
  AlertLayerBasePtr dialog = PackageAlertOpeners(*alerts).showFiveDaysPackageAlert(0, true);
  // No dialog means nothing is recorded, so the offer stays due for a later pass.
  if (!dialog) return std::nullopt;
  packages->didShowFiveDaysPackage();
  // The trigger starts the offer's time on the server, which then files it in the storage box.
  if (const auto* offer = dynamic_cast<const AlertGoodsSource*>(dialog.get()); offer && offer->getAlertGoods()) {
    packages->requestCommonTrigger(PackageIdConfig::kWuTianLiBao, offer->getAlertGoods()->getId());
  }
  return true;
}

Result HomeStartAlerts::autoShowCustomizedSign() {
  auto customized = gMgr().getCustomizedManager();
  if (!customized->getNeedAutoShow()) return std::nullopt;
  const CustomizedSignDataPtr& data = customized->getCustomizedSignData();
  // Auto-show is wanted but its data is not here yet, so the pass waits.
  if (!data) return false;
  if (customized->checkUpdate()) return false;
  if (data->getEnableAward() != true) return std::nullopt;
  if (customized->getIsLaunchFromCenter()) {
    if (auto root = home_.getHomeRootLayer()) root->showCustomizedSignAwardAlert(true);
    return true;
  }
  if (!didShowCustomizedToast_) {
    // Set before the text is read, so an absent or empty toast also uses up the single showing. A
    // toast does not count as a dialog, and the step still ends with no value.
    didShowCustomizedToast_ = true;
    const pf::Table config = CustomizedManager::getConfig();
    const pf::Table toast = config.is_object() ? config.value("toast1", pf::Table()) : pf::Table();
    if (toast.is_string() && !toast.get<std::string>().empty()) {
      home_.addToast(toast.get<std::string>(), kCustomizedToastSeconds);
    }
  }
  return std::nullopt;
}

}  // namespace mj
