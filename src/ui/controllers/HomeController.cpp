/*
 * Runs the home screen: menu taps become scene changes and dialogs, and bus messages become fresh
 * counts, buttons and start-up dialogs. Hall taps share clickHall, which guards against double
 * taps and checks the connection before it enters the next scene. Many answers and dialog closings
 * end in showStartAlert, so the start-up chain gets another chance whenever something changes. The
 * package button and its board are left to HomePackageComponent, which is added in initComponent
 * and looked up at each use. A toast or failure code given at creation is kept until
 * onEnterTransitionFinish shows it.
 */
#include "ui/controllers/HomeController.h"

#include <algorithm>
#include <map>

#include "ui/controllers/HomeStartAlerts.h"
#include "ui/controllers/components/AdAlertProtocal.h"
#include "ui/controllers/components/ChangePasswordAlertProtocal.h"
#include "ui/controllers/components/FeedbackAlertProtocal.h"
#include "ui/controllers/components/HomePackageComponent.h"
#include "ui/controllers/components/LoginAlertProtocal.h"
#include "ui/controllers/components/MessageAlertProtocal.h"
#include "ui/controllers/components/NewbieSignAlertProtocal.h"
#include "ui/controllers/components/PackageAlertProtocal.h"
#include "ui/controllers/components/RewardComponent.h"
#include "ui/controllers/components/SpecialPackageAlertProtocal.h"
#include "ui/controllers/components/UploadHeadProtocal.h"
#include "ui/uikit/AppContext.h"
#include "ui/views/activity/ActivityAlertLayer.h"
#include "services/ManagerRegistry.h"
#include "services/models/message/MessageManager.h"
#include "services/models/push/PushManager.h"
#include "services/models/relief/ReliefManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "services/models/customized/CustomizedManager.h"
#include "services/models/sign/SignManager.h"
#include "table/games/gameOnline/GameOnlineManager.h"
#include "services/models/guide/GuideManager.h"
#include "services/models/hall/HallManager.h"
#include "services/models/hongbao/HongBaoManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/st/STManager.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "services/network/ProtoConfig.h"
#include "services/utils/MsgManager.h"
#include "ui/views/detail/DetailedInfoAlertLayer.h"
#include "ui/views/guide/GuideLayer.h"
#include "ui/views/system/SystemAlertOpeners.h"
#include "ui/views/hongbao/HongBaoAlertOpeners.h"
#include "ui/views/package/PackageAlertOpeners.h"
#include "ui/views/rankmatch/RankmatchAlertOpeners.h"
#include "ui/views/home/HomeRootLayer.h"
#include "ui/views/public/RedPointNode.h"
#include "services/models/activity/ActivityManager.h"
#include "services/models/bag/BagManager.h"
#include "services/models/rankmatch/RankmatchManager.h"
#include "services/models/title/TitleManager.h"
#include "platform/base/TableReader.h"
#include "ui/views/login/ConnectionAlertOpeners.h"

namespace mj {

namespace {

void recordMenu(const char* name, bool redPoint = false, const std::string& detail = "") {
  // The statistics manager may be null; the click then goes uncounted and the tap carries on.
  if (STManager* st = gVKSTMgr()) st->stLEHomeMenuClicked(name, redPoint, detail);
}

void enter(const char* sceneName, const std::optional<AppContext::Args>& params = std::nullopt) {
  if (AppContext* application = app()) application->enterScene(sceneName, params);
}

// The title picture of the quick-start button for each home hall.
std::string quickStartTitle(int hallId) {
  // Built once, on the first call. A hall that is not listed gets an empty title instead of
  // another hall's picture.
  static const std::map<int, std::string> titles{
      {k2ClassicHall, "home_btn_fonts_ermj.png"},         {k4ClassicHall, "home_btn_fonts_dzmj.png"},
      {kXueLiuChengHeHall, "home_btn_fonts_xlch.png"},    {kFengKuangXueZhanHall, "home_btn_fonts_fkxz.png"},
      {kGuiYangZhuoJiHall, "home_btn_fonts_gyzj.png"},    {kSiChuanXueZhanHall, "home_btn_fonts_xzdd.png"}};
  auto found = titles.find(hallId);
  return found == titles.end() ? "" : found->second;
}

}  // namespace

void HomeController::ctor(const pf::Table& params) {
  ControllerBase::ctor(params);
  setEnableAutoLogin(true);
  if (params.is_object()) {
    // A value of the wrong type is skipped and leaves the member as it was. Nothing is shown yet,
    // since that waits for the end of the enter transition.
    if (params.contains("failedCode") && params["failedCode"].is_number()) failedCode_ = params["failedCode"].get<int>();
    if (params.contains("toast") && params["toast"].is_string()) toast_ = params["toast"].get<std::string>();
  }
  // A reopened activity tab takes the place of both the guide check and the start-up dialogs.
  if (HomeStartAlerts(*this).reopenActivityTab()) return;
  checkHomeGuide();
  showStartAlert();
}

void HomeController::checkHomeGuide() {
  // Cleared first, so a screen without a menu counts as having no guide.
  isGuide_ = false;
  if (auto menu = getHomeMenu()) isGuide_ = menu->checkHomeGuide();
}

std::shared_ptr<SceneRootLayer> HomeController::createSceneRootLayer(const pf::Table& params) {
  return LayerBase::create<HomeRootLayer>(params);
}

void HomeController::initComponent(const pf::Table& params) {
  ControllerBase::initComponent(params);
  addComponent(std::make_unique<FeedbackAlertProtocal>());
  addComponent(std::make_unique<AdAlertProtocal>());
  addComponent(std::make_unique<PackageAlertProtocal>());
  addComponent(std::make_unique<SpecialPackageAlertProtocal>());
  addComponent(std::make_unique<MessageAlertProtocal>());
  addComponent(std::make_unique<ChangePasswordAlertProtocal>());
  addComponent(std::make_unique<LoginAlertProtocal>());
  addComponent(std::make_unique<UploadHeadProtocal>());
  addComponent(std::make_unique<NewbieSignAlertProtocal>());
  // The only component here built with a reference to this controller. The package handlers find
  // it by its type and do nothing when it is absent.
  addComponent(std::make_unique<HomePackageComponent>(*this));
}

void HomeController::initSceneRootLayer(const pf::Table& params) {
  ControllerBase::initSceneRootLayer(params);
  // shared_from_this needs a shared_ptr that already owns the controller, so this step cannot move
  // into the C++ constructor.
  getHomeRootLayer()->setHomeController(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
}

std::shared_ptr<HomeRootLayer> HomeController::getHomeRootLayer() const {
  // Null when there is no scene root or it is of another type, so callers check the result before
  // they use it.
  return std::dynamic_pointer_cast<HomeRootLayer>(getSceneRootLayer());
}

HomeMenuNodePtr HomeController::getHomeMenu() const {
  auto root = getHomeRootLayer();
  return root ? root->getHomeMenu() : nullptr;
}

void HomeController::initEventListener() {
  ControllerBase::initEventListener();
  regMsg(this, [this](const std::string&, const BusPayload& payload) { answerReliefClaim(payload, kToastSeconds); },
         ReliefManager::kReliefEvent);
  regMsg(this, [this](const std::string&, const BusPayload&) { handleHallOnlineNum(); }, EVENT_RESPONSE_HALL_ONLINE_NUM);
  // The privilege dialog said the award was given before the answer came; only a failure is told.
  regMsg(this, [this](const std::string&, const BusPayload& payload) {
    const int code = payload.data.is_object() ? payload.data.value("code", 0) : 0;
    if (code != 200 && code != kSignAwardTakenCode) addToast(kSignAwardFailedToast, kToastSeconds);
    // The red point is reloaded after a success and a failure alike.
    if (auto root = getHomeRootLayer()) root->reloadPrivilegeRedPoint();
  }, "responseCustomizedSignAward");
  // Each of these messages runs the start-up chain again, so the chain does not depend on the
  // order in which answers arrive. It also means showStartAlert has to cope with being called many
  // times on one screen.
  for (const char* name : {"responseSignInfo", "responseNoticeInfo", "responseUseItem", "responseEquipInfo",
                           "responseCustomizedSignInfo", "APP_ENTER_FOREGROUND_EVENT", "kDidUpdateCustomizedResource",
                           EVENT_PACKAGE_STORAGE_GUIDE}) {
    regMsg(this, [this](const std::string&, const BusPayload&) { showStartAlert(); }, name);
  }
  regMsg(this, [this](const std::string&, const BusPayload&) {
    // Without a match the open dialogs are popped first and the chain starts from an empty alert
    // layer; with one they stay where they are.
    if (!gMgr().getCustomizedManager()->getQianyiMatch()) {
      if (auto alerts = getAlertRootLayer()) alerts->popAllAlertLayer(true);
    }
    showStartAlert();
  }, "responseQianyiInfo");
  regMsg(this, [this](const std::string&, const BusPayload&) {
    // The refusal is noted before the dialog is opened, so code run by the opening already sees
    // it. The tap handler is reused with isAuto set, which tells the statistics that no finger was
    // involved.
    gMgr().getSignManager()->setGuestLingQuHongBaoDidRefuseLogin(true);
    if (auto menu = getHomeMenu()) homeMenuDidClickedHongBao(*menu, true);
  }, "guestLingQuHongBaoRefuseLogin");
  // The ranked-match button follows the tournament and the arena board as their answers come.
  for (const char* name : {EVENT_RESPONSE_RANKMATCH_GET_INFO_CONFIG, EVENT_RESPONSE_RANKARENA_INFO_CONFIG}) {
    regMsg(this, [this](const std::string&, const BusPayload&) {
      if (auto root = getHomeRootLayer()) root->updateRankmatchButton();
    }, name);
  }
  // After the award dialog of a sign-in, the package button shows what the sign-in changed.
  for (const char* name : {"responseSignAward", "responseRedSignAward"}) {
    regMsg(this, [this](const std::string&, const BusPayload&) {
      if (auto* packages = findComponent<HomePackageComponent>()) packages->reloadPackageBtn();
    }, name);
  }
  // Run once right away as well, for answers that came before this screen began to listen.
  if (auto root = getHomeRootLayer()) root->updateRankmatchButton();
}

void HomeController::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  const pf::Table& uid = VKData().value(kUid, pf::Table());
  // The list is requested even when no user is known: a missing or non-integer uid is sent as
  // nullopt, not as 0.
  gMgr().getActivityManager()->requestActivityList(uid.is_number_integer() ? std::optional(uid.get<std::int64_t>())
                                                                           : std::nullopt);
  setMostFrequentlyPlayHall();
  setQuickStartHall();
  requestHallOnlineNum();
  auto pushes = gMgr().getPushManager();
  // Coming back to the home screen in the same run does not plan the local pushes a second time.
  if (!pushes->getDidPlanThisRun()) pushes->updateLocalPush();
  requestMailCounts();
  // Only one of the two is shown, and the toast wins. With a toast and code 5 the player sees just
  // the toast; with an empty toast and code 5 the error dialog gets the text "其它界面:5".
  if (!toast_.empty()) {
    addToast(toast_, kToastSeconds);
  } else if (failedCode_) {
    if (auto alerts = getAlertRootLayer()) {
      ConnectionAlertOpeners(*alerts).showNetworkError("其它界面:" + std::to_string(*failedCode_));
    }
  }
  if (gMgr().getLoginManager()->getIsLogining() && getLoadingRootLayer()) getLoadingRootLayer()->showLoginAgain();
  gMgr().getBagManager()->updateBagInfo();
  auto* packages = findComponent<HomePackageComponent>();
  if (!packages) return;
  packages->reloadPackageBtn();
  // Conditions that are already stored are handled at once with an empty payload, without waiting
  // for another message.
  if (!gMgr().getPackageManager()->getPackageConditions().is_null()) packages->handleGetPackageConditions(BusPayload());
}

void HomeController::requestHallOnlineNum() {
  // Nothing is asked before the user data is there; handleUserSystemInfo asks again later.
  if (const auto& user = gMgr().getUserManager()->getUserData()) gMgr().getHallManager()->requestHallOnlineNum(user->getUid());
}

// The system information may bring the red-envelope button; the halls' counts are asked again.
void HomeController::handleUserSystemInfo(const BusPayload& msg) {
  ControllerBase::handleUserSystemInfo(msg);
  requestHallOnlineNum();
  auto menu = getHomeMenu();
  // The base and the count request come first and do not depend on the menu; only the bottom row
  // needs both a menu and enabled red envelopes.
  if (menu && gMgr().getHongBaoManager()->isEnable()) menu->updateBottomNode();
}

// The counts come with the system information; they are asked again while none is known.
void HomeController::requestMailCounts() {
  auto mail = gMgr().getMessageManager();
  const std::int64_t uid = pf::TableReader::fieldOr(VKData(), kUid, std::int64_t{0});
  // A uid of 0 stands for no user. An unknown count and a count of zero are treated alike: both
  // give 0 and ask again, while a count of 3 sends nothing.
  if (uid != 0 && mail->getSysNum().value_or(0) == 0) mail->requestMessageUnread(uid);
}

void HomeController::onExitTransitionStart() {
  ControllerBase::onExitTransitionStart();
  // The package timers stop as the transition begins, so they do not go on running for a screen
  // that is on its way out.
  if (auto* packages = findComponent<HomePackageComponent>()) packages->stopPackageTimers();
}

void HomeController::setQuickStartHall() {
  auto menu = getHomeMenu();
  // An empty home hall list leaves the menu without quick start.
  if (!menu || !menu->getQuickStartNode()) return;
  const auto& halls = gMgr().getHallManager()->getShowOnlineHallDataAtHome();
  // The first hall on show is the default, with a fixed hall for an empty list. The late hall
  // replaces it only while it is itself on show: with halls 3 and 5 shown, a late hall 5 is
  // chosen, but a late hall 7 leaves 3.
  int chosen = halls.empty() ? kDefaultQuickStartHall : halls.front().getId();
  if (auto late = gMgr().getGameOnlineManager()->getLateHallId()) {
    const bool shown = std::any_of(halls.begin(), halls.end(), [&](const HallData& hall) { return hall.getId() == *late; });
    if (shown) chosen = *late;
  }
  // The id and the title come from the same choice and must change together: the player reads the
  // title, while a tap enters by the id.
  menu->getQuickStartNode()->setHallId(chosen);
  menu->getQuickStartNode()->setHallTitle(quickStartTitle(chosen));
}

void HomeController::setMostFrequentlyPlayHall() {
  auto menu = getHomeMenu();
  // With a single hall there is nothing to compare it with, so no flag is put up.
  if (!menu || menu->getShowMjModeTypeArr().size() <= 1) return;
  const auto most = gMgr().getGameOnlineManager()->getEnterMostHall();
  const auto& ids = menu->getShowMjModeTypeArr();
  // The test on most sits in the loop condition, so an empty value ends the loop before it is
  // dereferenced in the body.
  for (std::size_t place = 0; most && place < ids.size(); ++place) {
    if (ids[place] != *most) continue;
    // Hiding comes first, so a flag left by an earlier call starts afresh.
    menu->getMjHallNode(place)->hideZCWFlag();
    menu->getMjHallNode(place)->showZCWFlag();
  }
}

void HomeController::handleHallOnlineNum() {
  auto menu = getHomeMenu();
  if (!menu || menu->getShowMjModeTypeArr().empty()) return;
  auto halls = gMgr().getHallManager();
  const auto& ids = menu->getShowMjModeTypeArr();
  for (std::size_t place = 0; place < ids.size(); ++place) {
    // The place in the id list is also the index of the hall's node, so the menu has to keep both
    // in the same order.
    menu->getMjHallNode(place)->setOnlinePlayerCount(halls->getHallOnlineNum(ids[place]));
  }
  // The counts above are updated in any case; only the hot-hall animation is held back while a
  // guide is up or the menu has its big button.
  if ((getGuideRootLayer() && getGuideRootLayer()->getGuideLayer()) || menu->getBigBtn()) return;
  const int hot = halls->getHotHall();
  for (std::size_t place = 0; place < ids.size(); ++place) {
    if (ids[place] != hot) continue;
    // Counts can arrive many times on one screen, so a running animation is stopped before it is
    // played again.
    menu->getMjHallNode(place)->stopHotHallAnim();
    menu->getMjHallNode(place)->playHotHallAnim();
  }
}

bool HomeController::isCanClickHallMenu(HomeMenuNode& menu) {
  // The first tap raises the flag and a timer on the menu lowers it after kHallClickGuard; taps in
  // between are refused. The flag is shared by all halls, so a quick tap on a second hall is
  // refused too.
  if (clickedHallMenu_) return false;
  clickedHallMenu_ = true;
  menu.scheduleOnce([this] { clickedHallMenu_ = false; }, kHallClickGuard);
  return true;
}

// A hall tap during the home step of the tutorial finishes that step; the guide layer then holds
// every touch until the next screen.
void HomeController::clickChooseHallGuideBtn(const std::string& name) {
  auto guides = getGuideRootLayer();
  if (!guides || !guides->getGuideLayer()) return;
  // Touches are blocked for whatever guide step is up, before the progress is checked. Only step
  // 1, 1 goes on to be recorded as finished and to clear isGuide_.
  if (auto* layer = dynamic_cast<GuideLayer*>(guides->getGuideLayer().get())) layer->setIsBlock(true);
  if (!guides->checkGuideProgress(1, 1)) return;
  if (STManager* st = gVKSTMgr()) st->stLEGuideFinished(1, name);
  isGuide_ = false;
}

void HomeController::clickHall(HomeMenuNode& menu, int hallId, const char* statName) {
  if (!isCanClickHallMenu(menu)) return;
  // Counted before the connection check, so a tap made offline is in the statistics too. Such a
  // tap also uses up the double-tap guard, but it leaves the guide step unfinished.
  recordMenu(statName);
  if (!checkNetword()) return;
  clickChooseHallGuideBtn(statName);
  enter("ChooseMjModeScene", AppContext::Args{pf::Table{{"isRoomPick", true}, {"hallId", hallId}}});
}

void HomeController::homeMenuDidClickedErRenHall(HomeMenuNode& menu) { clickHall(menu, k2ClassicHall, "二人"); }
void HomeController::homeMenuDidClickedSiRenHall(HomeMenuNode& menu) { clickHall(menu, k4ClassicHall, "大众"); }
void HomeController::homeMenuDidClickedXLCHHall(HomeMenuNode& menu) { clickHall(menu, kXueLiuChengHeHall, "血流"); }
void HomeController::homeMenuDidClickedFKXZHall(HomeMenuNode& menu) { clickHall(menu, kFengKuangXueZhanHall, "疯狂"); }
void HomeController::homeMenuDidClickedGYZJHall(HomeMenuNode& menu) { clickHall(menu, kGuiYangZhuoJiHall, "贵阳捉鸡"); }
void HomeController::homeMenuDidClickedXZDDHall(HomeMenuNode& menu) { clickHall(menu, kSiChuanXueZhanHall, "血战到底"); }

// Acts as if the player had tapped the hall, so the double-tap guard, statistics and connection
// check all apply. Only the four halls listed are answered; another id, or a value that is not a
// number, does nothing.
void HomeController::simulationClickRoomHallBtn(const pf::Table& hallId) {
  auto menu = getHomeMenu();
  if (!hallId.is_number() || !menu) return;
  switch (hallId.get<int>()) {
    case k2ClassicHall: return homeMenuDidClickedErRenHall(*menu);
    case k4ClassicHall: return homeMenuDidClickedSiRenHall(*menu);
    case kXueLiuChengHeHall: return homeMenuDidClickedXLCHHall(*menu);
    case kFengKuangXueZhanHall: return homeMenuDidClickedFKXZHall(*menu);
    default: return;
  }
}

void HomeController::homeMenuDidClickedAloneMode(HomeMenuNode&) {
  recordMenu("单机");
  // The ids are copied into an array for the scene's parameters. Unlike the online halls, this
  // path makes no connection check.
  pf::Table halls = pf::Table::array();
  for (int id : gMgr().getHallManager()->getShowSingleHallIdList()) halls.push_back(id);
  enter("RoomScene", AppContext::Args{pf::Table{{"isSingle", true}, {"hallIdList", halls}}});
}

void HomeController::handleMenuDidClickedMoreMode(HomeMenuNode&, VKButton&) { enter("ChooseMjModeScene"); }

void HomeController::homeMenuDidClickedQuickStart(HomeMenuNode& menu, VKButton&) {
  // The hall is the one setQuickStartHall last stored on the button.
  const int hallId = menu.getQuickStartNode()->getHallId();
  recordMenu("快速开始", false, std::to_string(hallId));
  if (!checkNetword()) return;
  clickChooseHallGuideBtn("快速开始");
  // Reached only when connected, so an offline tap does not mark the main guide as finished.
  gMgr().getGuideManager()->setMainlineGuideFinish();
  quickEnterRoom(gMgr().getHallManager()->getHallWithId(hallId));
}

void HomeController::homeMenuDidClickedKefu(HomeMenuNode&) {
  if (auto alerts = getAlertRootLayer()) SystemAlertOpeners(*alerts).showFeedbackAlert();
}

namespace {

bool isShown(const std::shared_ptr<RedPointNode>& point) { return point && point->isVisible(); }

}  // namespace

void HomeController::homeMenuDidClickedHongBao(HomeMenuNode&, bool isAuto) {
  auto signs = gMgr().getSignManager();
  // The red-point flag is worked out from the sign-in state, not read from the button: it is true
  // only when there is a seven-day sign-in and today's is still open.
  recordMenu("红包", signs->hasSevenDayHongBaoSign() && !signs->getTodayIsSigned());
  auto alerts = getAlertRootLayer();
  if (!checkNetword() || !alerts) return;
  // A dialog that did not open ends here, so the second statistic counts only dialogs the player
  // got to see.
  if (!HongBaoAlertOpeners(*alerts).showXinShouHongBaoAlertLayer(pf::Table::object())) return;
  if (STManager* st = gVKSTMgr()) st->stLEShowHongBaoAlert(isAuto);
}

void HomeController::homeMenuDidClickedVip(HomeMenuNode&) {
  auto alerts = getAlertRootLayer();
  if (checkNetword() && alerts) SystemAlertOpeners(*alerts).showVipAlertLayer(pf::Table::object());
}

void HomeController::homeMenuDidClickedTask(HomeMenuNode& menu) {
  // The red point is read before the dialog opens, so the record holds what the player saw when
  // tapping.
  recordMenu("任务", isShown(menu.getTaskRedPoint()));
  auto alerts = getAlertRootLayer();
  if (checkNetword() && alerts) SystemAlertOpeners(*alerts).showTaskAlertLayer(pf::Table::object());
}

void HomeController::didCancelPay(const std::shared_ptr<const GoodsData>&, bool) {
  auto alerts = getAlertRootLayer();
  // The goods are not looked at: after any cancelled payment an open activity centre redraws its
  // pay state, and without one nothing is done.
  auto centre = alerts ? std::dynamic_pointer_cast<ActivityAlertLayer>(alerts->getAlertLayerWithId(AlertId::kActivity)) : nullptr;
  if (centre) centre->updatePayState();
}

void HomeController::homeMenuDidClickedActivity(HomeMenuNode& menu) {
  recordMenu("活动", isShown(menu.getActivityRedPoint()));
  auto alerts = getAlertRootLayer();
  if (!checkNetword() || !alerts) return;
  auto activities = gMgr().getActivityManager();
  // The activity centre already open takes no pending tab; a pending tab opens it by itself.
  if (alerts->getAlertLayerWithId(AlertId::kActivity)) {
    activities->setOpenActivityId(std::nullopt);
    return;
  }
  if (activities->getOpenActivityId()) return;
  // The dialog below opens without waiting for the answer to this request, and it opens even when
  // no user data is known.
  if (const auto& user = gMgr().getUserManager()->getUserData()) activities->requestActivityList(user->getUid());
  SystemAlertOpeners(*alerts).showActivityAlert(true, false, pf::Table::object());
}

void HomeController::homeMenuDidClickedFriend(HomeMenuNode& menu) {
  if (!checkNetword()) return;
  if (auto root = getHomeRootLayer()) root->showFriendLayer();
  recordMenu("好友", isShown(menu.getFriendRedPoint()));
}

void HomeController::homeMenuDidClickedRankmatch(HomeMenuNode&) {
  recordMenu("赢话费活动");
  auto alerts = getAlertRootLayer();
  // A tap while the rank dialog is open stops here, before clearRankUIData could empty the data
  // under that dialog.
  if (!checkNetword() || !alerts || alerts->getAlertLayerWithId(AlertId::kRank)) return;
  auto rankmatch = gMgr().getRankmatchManager();
  rankmatch->clearRankUIData();
  RankmatchAlertOpeners(*alerts).showRankAlert(rankmatch->getProfileData()->getModelId());
}

void HomeController::homeMenuDidClickedTitle(HomeMenuNode&, VKButton&) {
  auto alerts = getAlertRootLayer();
  if (checkNetword() && alerts) {
    SystemAlertOpeners(*alerts).showTitleAlertLayer({{"tabId", gMgr().getTitleManager()->getDefaultTid()}});
  }
}

void HomeController::homeMenuDidClickedGift(HomeMenuNode&, VKButton& button) {
  auto alerts = getAlertRootLayer();
  if (!checkNetword() || !alerts) return;
  auto packages = gMgr().getPackageManager();
  const pf::Table offer = packages->getCurrentPackageData();
  // Without a current offer the tap does nothing.
  if (offer.is_null()) return;
  // The dialog gets its starting point in world coordinates. For an unscaled button whose lower
  // left corner is at (100, 200), the point (50, 50) becomes (150, 250).
  const pf::Vec2 from = button.convertToWorldSpace(pf::Vec2(50, 50));
  const pf::Table special =
      packages->getIsShowOtherFc() ? packages->getSpecialPackageDataWithId(pf::TableReader::fieldOr(offer, "id", 0))
                                   : pf::Table();
  // The special dialog needs both the manager's switch and an entry for the offer's id; if either
  // is lacking, special is null and the ordinary dialog shows the offer.
  if (!special.is_null()) {
    PackageAlertOpeners(*alerts).showSpecialPackageAlert(special, from);
  } else {
    PackageAlertOpeners(*alerts).showPackageAlert(offer, from);
  }
}

void HomeController::enterConnected(const char* sceneName) {
  // Shared by the screens that need nothing more than a connection; no statistic is recorded on
  // this path.
  if (checkNetword()) enter(sceneName);
}

void HomeController::homeMenuDidClickedBag(HomeMenuNode&) { enterConnected("BagScene"); }
void HomeController::homeMenuDidClickedStore(HomeMenuNode&) { enterConnected("StoreScene"); }
void HomeController::homeMenuDidClickedPrivate(HomeMenuNode&) { enterConnected("PrivateHallScene"); }

void HomeController::homeMenuDidClickedArena(HomeMenuNode&) {
  // Counted only once the arena screen was asked for: an unfinished game keeps the player here.
  if (!checkNetword() || isExistGame()) return;
  enter("ArenaHomeScene");
  recordMenu("雀神竞技场");
}

void HomeController::homeMenuDidClickedNews(HomeMenuNode& menu, VKButton&) {
  auto messages = gMgr().getMessageManager();
  // Real goods take precedence: with both kinds waiting, only "有奖品" is recorded, and with neither
  // the detail stays empty.
  const char* goods = messages->getHasReal() ? "有奖品" : messages->getHasHuafei() ? "有话费" : "";
  const auto& point = menu.getMessageRedPoint();
  recordMenu("消息", point && point->isVisible(), goods);
  auto alerts = getAlertRootLayer();
  if (!checkNetword() || !alerts) return;
  auto inbox = MessageAlertLayer::create();
  // The target is set before the inbox is pushed and shown, so this controller is already in place
  // for the first tap on an award or delete button.
  inbox->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  alerts->pushAlertLayer(inbox);
  inbox->show();
}

void HomeController::messageAlertDidClickedAward(MessageAlertLayer&, MessageCell& cell) {
  const pf::Table& uid = VKData().value(kUid, pf::Table());
  if (!cell.getData()) return;
  // A cell without data has left by now, so the id can be read. An unknown or non-integer uid is
  // sent as 0.
  gMgr().getMessageManager()->requestMessageAward(uid.is_number_integer() ? uid.get<std::int64_t>() : 0,
                                                  cell.getData()->getId());
}

void HomeController::messageAlertDidClickedDelete(MessageAlertLayer&, MessageCell& cell) {
  ControllerBase::messageAlertDidClickedDelete(cell.getData());
}

void HomeController::profileDidClickedSetting(NodeBase&) {
  if (auto alerts = getAlertRootLayer()) SystemAlertOpeners(*alerts).showSettingAlertLayer(pf::Table::object());
}

void HomeController::backOnClicked() {
  // The back key goes to the first taker. An open guide swallows it, then the home root may use it
  // up by returning true, and only after both does the exit dialog appear.
  if (getGuideRootLayer() && getGuideRootLayer()->getGuideLayer()) return;
  if (auto root = getHomeRootLayer(); root && root->backOnClicked()) return;
  if (auto alerts = getAlertRootLayer()) SystemAlertOpeners(*alerts).showExit();
}

// A new HomeStartAlerts is made for each call, so whatever the chain must remember between calls
// cannot live in that object.
std::optional<bool> HomeController::showStartAlert() { return HomeStartAlerts(*this).showStartAlert(); }

void HomeController::homeMenuPackageOnClicked(pf::Node& menu, VKButton& button) {
  if (auto* packages = findComponent<HomePackageComponent>()) packages->homeMenuPackageOnClicked(menu, button);
}
void HomeController::homePackageBoardOnClickd(HomePackageBoardNode& board, HomePackageIconNode& icon) {
  if (auto* packages = findComponent<HomePackageComponent>()) packages->homePackageBoardOnClickd(board, icon);
}
void HomeController::homePackageBoardLayerDidClosed(HomePackageBoardLayer& board) {
  if (auto* packages = findComponent<HomePackageComponent>()) packages->homePackageBoardLayerDidClosed(board);
}
void HomeController::homePackageCountDownFinish(HomePackageNode& button) {
  if (auto* packages = findComponent<HomePackageComponent>()) packages->homePackageCountDownFinish(button);
}

// While the own profile is open, the profile answers reload it instead of the start-up chain.
void HomeController::showStartAlertUnlessProfileOpen() {
  auto alerts = getAlertRootLayer();
  if (auto profile = alerts ? alerts->getAlertLayerWithId(AlertId::kDetailedInfoAlertLayer) : nullptr) {
    // Any layer under the profile's id holds back the start-up chain, even one that fails this
    // cast and is not reloaded.
    if (auto* open = dynamic_cast<DetailedInfoAlertLayer*>(profile.get())) open->reloadView();
    return;
  }
  showStartAlert();
}

void HomeController::handleDidResponseSelfInfo(const BusPayload& msg) {
  ControllerBase::handleDidResponseSelfInfo(msg);
  showStartAlertUnlessProfileOpen();
}

void HomeController::handleDidResponseUserInfo(const BusPayload& msg) {
  ControllerBase::handleDidResponseUserInfo(msg);
  // A missing flag reads as null, which does not equal true, so an answer about another player
  // leaves the start-up chain alone.
  const bool self = msg.data.is_object() && msg.data.value("isSelfInfo", pf::Table()) == true;
  if (self) showStartAlertUnlessProfileOpen();
}

void HomeController::handleBagInfo(const BusPayload& msg) {
  ControllerBase::handleBagInfo(msg);
  showStartAlert();
}

void HomeController::gainAwardAlertDidClickedConfirm(AlertLayerBase& alert) {
  alert.hide(true);
  auto* rewards = findComponent<RewardComponent>();
  // A level-up dialog goes ahead of the start-up chain. When it opens, the chain waits and is
  // taken up again in updateLevelAlertDidClickedClose.
  if (!rewards || !rewards->showLevelUp()) showStartAlert();
}

void HomeController::updateLevelAlertDidClickedClose(AlertLayerBase& alert) {
  ControllerBase::updateLevelAlertDidClickedClose(alert);
  auto alerts = getAlertRootLayer();
  // An open title dialog keeps the chain waiting; titleCompleteAlertDidClickedClose then makes the
  // same two calls as below.
  if (alerts && alerts->getAlertLayerWithId(AlertId::kCompleteTitle)) return;
  checkHomeGuide();
  showStartAlert();
}

void HomeController::activityAlertDidClickedClose(AlertLayerBase& alert) {
  alert.hide(false);
  // The start-up chain goes on from here once the activity dialog has been told to hide.
  showStartAlert();
}

void HomeController::titleCompleteAlertDidClickedClose(AlertLayerBase& alert) {
  ControllerBase::titleCompleteAlertDidClickedClose(alert);
  // The guide state is renewed before the chain runs, so the chain does not work with the value
  // from before the dialog.
  checkHomeGuide();
  showStartAlert();
}

}  // namespace mj
