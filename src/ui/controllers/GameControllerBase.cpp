/*
 * Turns bus messages into calls on the table root layer or into a redraw of the whole table.
 * Subscriptions are made once in initEventListener, and each handler checks its payload, looks the
 * root layer up afresh and does nothing to it when there is none. Game state is read through
 * getGameManager, which may be null, so the money, tip and exit paths test the manager and its
 * seat data before they act. The same round tests decide whether rewards may show, whether leaving
 * needs a confirmation and whether a lack of gold may move the player to another room.
 */
#include "ui/controllers/GameControllerBase.h"

#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventActionConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "ui/controllers/ScreenNameController.h"
#include "ui/controllers/components/ChatAlertLayerProtocal.h"
#include "ui/controllers/components/EquipNodeProtocal.h"
#include "ui/controllers/components/FriendComponent.h"
#include "ui/controllers/components/EquipPickerProtocal.h"
#include "ui/controllers/components/ItemDetailProtocal.h"
#include "ui/controllers/components/PackageAlertProtocal.h"
#include "ui/controllers/components/PayProtocal.h"
#include "ui/controllers/components/RewardComponent.h"
#include "ui/controllers/components/TitleCompleteProtocal.h"
#include "services/utils/NodeHelpers.h"
#include "table/games/GameManagerBase.h"
#include "services/ManagerRegistry.h"
#include "services/models/package/PackageManager.h"
#include "services/models/achievement/AchievementManager.h"
#include "services/models/pay/OrderData.h"
#include "services/models/pay/OrderStatus.h"
#include "services/models/package/PackageManager.h"
#include "services/models/relief/ReliefManager.h"
#include "services/models/room/RoomData.h"
#include "services/models/title/TitleManager.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatData.h"
#include "table/seat/mjSiChuan/SiChuanRealTimeSettleData.h"
#include "ui/views/ToastRootLayer.h"
#include "services/network/NetCode.h"
#include "ui/uikit/AlertRootLayer.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/TutorialIds.h"
#include "services/utils/VKData.h"
#include "platform/base/TableReader.h"
#include "ui/views/LoadingRootLayer.h"
#include "ui/views/game/TableTipLayer.h"
#include "ui/views/game/table/GameRootLayerBase.h"
#include "ui/views/game/table/GameUiLayerBase.h"

namespace mj {
namespace {

// A last action is shown just after the push, so that an end of the round sent at once runs first.
constexpr float kLastActionDelay = 0.01f;
// A table the server gave back that cannot be played is left after this toast.
constexpr const char* kRefusedTableToast = "牌局数据有误，即将离开牌桌";
// Serves both as the toast's duration and as the delay before leaving, so the player is still at
// the table while the toast is up.
constexpr float kRefusedTableSeconds = 2;

// A payload that is not an object, has no code or has a code that is not a number counts as a
// failure, so callers need no checks of their own before asking.
bool isOk(const BusPayload& msg) {
  const auto found = msg.data.is_object() ? msg.data.find("code") : msg.data.end();
  return msg.data.is_object() && found != msg.data.end() && found->is_number() && found->get<int>() == NetCode::OK;
}

}  // namespace

// The cast gives null when the scene has no root layer or one of another kind, as on the titled
// screen without a table. Callers have to test the result.
std::shared_ptr<GameRootLayerBase> GameControllerBase::getTableRootLayer() const {
  return std::dynamic_pointer_cast<GameRootLayerBase>(getSceneRootLayer());
}

bool GameControllerBase::isOwnGuideShowing() const {
  const auto root = getTableRootLayer();
  return root && root->getUiLayer() && root->getUiLayer()->getIsGuideShowing();
}

void GameControllerBase::initComponent(const pf::Table& params) {
  ControllerBase::initComponent(params);
  addComponent(std::make_unique<EquipNodeProtocal>());
  addComponent(std::make_unique<ItemDetailProtocal>());
  addComponent(std::make_unique<EquipPickerProtocal>());
  // Only the table screens chat.
  addComponent(std::make_unique<ChatAlertLayerProtocal>());
  addComponent(std::make_unique<PackageAlertProtocal>());
}

void GameControllerBase::initSceneRootLayer(const pf::Table& params) {
  // The base runs first because the steps below read the scene root layer, and the title is added
  // to it directly.
  ControllerBase::initSceneRootLayer(params);
  // The bare table screen, entered without a mode's table, shows its name instead of staying blank.
  if (!getTableRootLayer() && !nameWithoutTable_.empty()) ScreenNameController::addTitle(*getSceneRootLayer(), nameWithoutTable_);
  showGuideWhenDue(params);
}

// The guide needs the flag, a table with its UI layer and a known room, whose game type picks the
// pages. If one of them is missing, the guide is skipped silently and not tried again from here.
void GameControllerBase::showGuideWhenDue(const pf::Table& params) {
  const bool needGuide = params.is_object() && params.value("needGuide", false);
  const auto root = getTableRootLayer();
  const auto manager = getGameManager();
  const RoomData* room = manager ? manager->getRoomData() : nullptr;
  if (needGuide && root && root->getUiLayer() && room) root->getUiLayer()->showGuideLayer(room->getGameType());
}

const std::vector<GameControllerBase::TableEvent>& GameControllerBase::getTableEvents() {
  using C = GameControllerBase;
  // Built on the first call and shared by all table controllers. The rows hold member pointers,
  // and calling a virtual handler through one still reaches the mode's override, so a mode changes
  // a reaction by overriding the handler and not by editing this list. Chat from the server and
  // chat from robots share one handler.
  static const std::vector<TableEvent> rows = {
      {EVENT_PUBLISH_HOST, &C::handleOnHost},
      {EVENT_PUBLISH_NOHOST, &C::handleOnNoHost},
      {EVENT_PUBLISH_READY, &C::handleOnReady},
      {EVENT_PUBLISH_START, &C::handleOnStart},
      {EVENT_PUBLISH_LAST_ACTION, &C::handleOnLastAction},
      {EVENT_PUBLISH_FLOW, &C::handleOnFlow},
      {EVENT_PUBLISH_CHAT, &C::handleChat},
      {EVENT_RESPONSE_LEAVE, &C::handleLeave},
      {EVENT_PUBLISH_LEAVE, &C::handleOnLeave},
      {EVENT_RESPONSE_FORCELEAVE, &C::handleForceLeave},
      {EVENT_PUBLISH_FORCELEAVE, &C::handleOnForceLeave},
      {EVENT_RESPONSE_RESTORE, &C::handleOnRestore},
      {EVENT_RESPONSE_ACTION, &C::handleAction},
      {EVENT_RESPONSE_CHANGE, &C::handleOnChangeTable},
      {EVENT_SEAT_ERROR, &C::handleSeatError},
      {EVENT_ROBOT_CHAT, &C::handleChat},
      {EVENT_SEAT_END, &C::handleSeatEnd},
      {EVENT_PAUSE_TABLE_SEAT, &C::handlePauseTableSeat},
      {"onPublishUserGold", &C::handleOnUserGold},
      {EVENT_ON_REAL_TIME_SETTLE, &C::handleRealTimeSettle},
      {EVENT_PUBLISH_CONFIRM_LOSE, &C::handleConfirmLose},
      {EVENT_PUBLISH_LACK, &C::handleOnLack},
      {EVENT_CHANGE_CHARGE_STATUS, &C::handleOnChangeChargeStatus},
      {EVENT_ZHUO_JI, &C::handleZhuoJi},
      {"responseInstallEquip", &C::handleInstallEquip},
      {"responseUninstallEquip", &C::handleUninstallEquip},
      {ReliefManager::kReliefEvent, &C::handleResponseRelief},
      {EVENT_SHOW_TUTORIAL_TIPS, &C::handleShowTip},
  };
  return rows;
}

void GameControllerBase::initEventListener() {
  // The base registers first, so that the component handlers are already there to be dropped
  // below.
  ControllerBase::initEventListener();
  // The table answers these itself, in place of the components of every screen; an invitation into
  // a private room is not shown over a table at all.
  dropComponentHandlers<FriendComponent>({"onPublishPrivateInviteRoom"});
  // If these stayed, the component would answer the same event next to the table's handler and get
  // past its between-rounds test.
  dropComponentHandlers<RewardComponent>({AchievementManager::kPushEvent, EVENT_DID_LEVEL_UP});
  dropComponentHandlers<TitleCompleteProtocal>({TitleManager::kPushEvent});
  using C = GameControllerBase;
  const TableEvent replaced[] = {
      {AchievementManager::kPushEvent, &C::handleOnAchievement},
      {TitleManager::kPushEvent, &C::handleOnTitle},
      {EVENT_DID_LEVEL_UP, &C::handleLevelUp},
  };
  for (const auto& [name, handler] : replaced) {
    // The init capture copies the member pointer into the closure, which therefore does not depend
    // on the local array after this method returns. It is also needed in C++17, where a structured
    // binding cannot be captured by its plain name.
    regMsg(this, [this, handler = handler](const std::string&, const BusPayload& msg) { (this->*handler)(msg); },
           name);
  }
  for (const auto& [name, handler] : getTableEvents()) {
    regMsg(this, [this, handler = handler](const std::string&, const BusPayload& msg) { (this->*handler)(msg); },
           name);
  }
  // A paid order lets a seat that had to top up go on.
  regMsg(this, [this](const std::string&, const BusPayload& msg) { handleDidUpdateOrderResult(msg); },
         "kDidUpdateOrderResult");
}

// ---- the base's handlers, as the table answers them ----

void GameControllerBase::handleOnUserItems(const BusPayload& msg) {
  ControllerBase::handleOnUserItems(msg);
  // The base has handled the items by now; only the charge check is limited to added gold and to a
  // round the own player is in. A message without the flag counts as no gold added.
  if (!pf::TableReader::fieldOr(msg.data, "didAddGold", false) || !getIsPlayingRound()) return;
  if (auto root = getTableRootLayer()) root->checkChargeStatus();
}

void GameControllerBase::handleOnAchievement(const BusPayload&) {
  auto* rewards = findComponent<RewardComponent>();
  // A push that comes during a round is not kept for later here. With no manager or no seat data
  // the table counts as between rounds, so the reward shows.
  if (rewards && getIsBetweenRounds()) rewards->showNewAchievement(kTableRewardDelay);
}

void GameControllerBase::handleOnTitle(const BusPayload&) {
  auto* rewards = findComponent<RewardComponent>();
  if (rewards && getIsBetweenRounds()) rewards->showNewTitle(kTableRewardDelay);
}

// During a round this does nothing. The level-up then shows through checkLevelUp, which makes no
// round test because it is called after the settlement.
void GameControllerBase::handleLevelUp(const BusPayload&) {
  auto* rewards = findComponent<RewardComponent>();
  if (rewards && getIsBetweenRounds()) rewards->showLevelUp();
}

void GameControllerBase::handleSocketConnectError(const BusPayload& msg) {
  // On a single-player table the event ends here and the base never sees it; the four handlers
  // below work the same way.
  if (!getIsSinglePlay()) ControllerBase::handleSocketConnectError(msg);
}
void GameControllerBase::handleSocketConnectFail(const BusPayload& msg) {
  if (!getIsSinglePlay()) ControllerBase::handleSocketConnectFail(msg);
}
void GameControllerBase::handleHttpRequestFail(const BusPayload& msg) {
  if (!getIsSinglePlay()) ControllerBase::handleHttpRequestFail(msg);
}
void GameControllerBase::handleReconnectTimeout(const BusPayload& msg) {
  if (!getIsSinglePlay()) ControllerBase::handleReconnectTimeout(msg);
}
void GameControllerBase::handleNetworkChange(const BusPayload& msg) {
  if (!getIsSinglePlay()) ControllerBase::handleNetworkChange(msg);
}

void GameControllerBase::handleChat(const BusPayload& msg) {
  // The uid is kept as a raw value until its type is known. A missing one becomes null, which is
  // not an integer, so the method returns before get<int> could throw.
  const pf::Table uid = msg.data.is_object() ? msg.data.value("uid", pf::Table()) : pf::Table();
  const auto root = getTableRootLayer();
  if (!uid.is_number_integer() || !root || !root->getUiLayer()) return;
  // Reading chatData needs no further object test, because an integer uid can only have come from
  // an object.
  root->getUiLayer()->showChatWithData(uid.get<int>(), msg.data.value("chatData", pf::Table()));
}

// ---- table tips ----

void GameControllerBase::ctor(const pf::Table& params) {
  ControllerBase::ctor(params);
  initTableTipLayer(params);
}

void GameControllerBase::initTableTipLayer(const pf::Table& params) {
  // Parameters that are not an object are replaced by an empty one, so the tip layer is created
  // from an object in either case.
  tableTipLayer_ = TableTipLayer::create(params.is_object() ? params : pf::Table::object());
  addChild(tableTipLayer_, kTableTipZ);
}

void GameControllerBase::handleShowTip(const BusPayload& msg) {
  const auto manager = getGameManager();
  const auto seat = manager ? manager->getSeatData() : nullptr;
  // Tips are only for a player who is in the running round. This test also protects the three show
  // methods, which use the game manager without testing it: a seat exists here only if the manager
  // does.
  if (!msg.data.is_object() || !seat || !seat->getIsPlayingWithUid(manager->getSelfUid())) return;
  const auto id = msg.data.find("id");
  // An integer id wins over the type: with id 7 and typeId 1, trigger tip 7 shows and the common
  // tip does not. An id of another type is passed over and typeId decides.
  if (id != msg.data.end() && id->is_number_integer()) return showTriggerTip(id->get<int>());
  const auto type = msg.data.find("typeId");
  if (type == msg.data.end() || !type->is_number_integer()) return;
  if (type->get<int>() == GameManagerBase::kCommonTipType) showCommonTip();
  else if (type->get<int>() == GameManagerBase::kLimitTimeTipType) showLimitTimeTip();
}

void GameControllerBase::showCommonTip() {
  if (tableTipLayer_) tableTipLayer_->addToast(getGameManager()->getCommonTip());
}

void GameControllerBase::showLimitTimeTip() {
  // The manager gets the tip now on show as input for its choice, so the layer has to exist before
  // the manager is asked.
  if (tableTipLayer_) tableTipLayer_->addToast(getGameManager()->getLimitTimeTip(tableTipLayer_->getShowingTipInfo()));
}

void GameControllerBase::showTriggerTip(int id) {
  if (tableTipLayer_) tableTipLayer_->addToast(getGameManager()->getTriggerTip(id));
}

void GameControllerBase::reloadData() {
  if (auto root = getTableRootLayer()) root->reloadData();
}

void GameControllerBase::handleReload(const BusPayload&) { reloadData(); }

void GameControllerBase::handleOnRestore(const BusPayload& msg) {
  // The refusal is tested before the code, so a refused table is not restored even if its answer
  // carries an OK code. Failed answers, and those that find no table root, end in a plain reload.
  if (leaveRefusedTable(msg)) return;
  const auto root = getTableRootLayer();
  if (root && isOk(msg)) root->handleOnRestore();
  else handleReload(msg);
}

bool GameControllerBase::leaveRefusedTable(const BusPayload& msg) {
  if (!pf::TableReader::fieldOr(msg.data, "refused", false)) return false;
  addToast(kRefusedTableToast, kRefusedTableSeconds);
  // True is returned at once while the leaving is still two seconds away, so the caller must stop
  // handling the answer. The virtual call is made when the delay ends and reaches a mode's own way
  // of leaving.
  NodeHelpers::performWithDelay(*this, [this] { leaveUnplayableTable(); }, kRefusedTableSeconds);
  return true;
}

void GameControllerBase::handleOnStart(const BusPayload&) {
  if (auto loading = getLoadingRootLayer()) loading->hideLoading();
  sendMsg(EVENT_STOP_AICHAT_MODE);
  sendMsg(EVENT_STOP_GAMEAI);
  reloadData();
  // A new round: the luck-turn offer and the refused broke recharge belonged to the last one.
  auto packages = gMgr().getPackageManager();
  packages->setZhuanYunPackageAlertInfo(nullptr);
  packages->setIsDidAtSeatRefusedBrokeRecharge(false);
}

void GameControllerBase::handleOnLastAction(const BusPayload&) {
  // The root layer is looked up when the delay ends, not captured now, so a table gone by then is
  // simply skipped. The last action is shown first and the redraw follows it.
  NodeHelpers::performWithDelay(*this, [this] {
    if (auto root = getTableRootLayer()) root->handleOnLastAction();
    reloadData();
  }, kLastActionDelay);
}

// The seat of a host push; none without one.
static std::optional<int> pushedUid(const BusPayload& msg) {
  // Only an integer is accepted: 1001 gives 1001, while the string "1001" or a missing field gives
  // none.
  const auto found = msg.data.is_object() ? msg.data.find("uid") : msg.data.end();
  if (!msg.data.is_object() || found == msg.data.end() || !found->is_number_integer()) return std::nullopt;
  return found->get<int>();
}

void GameControllerBase::forwardUid(const BusPayload& msg, void (GameRootLayerBase::*handle)(int)) {
  const auto uid = pushedUid(msg);
  if (auto root = getTableRootLayer(); root && uid) ((*root).*handle)(*uid);
}

void GameControllerBase::handleOnHost(const BusPayload& msg) { forwardUid(msg, &GameRootLayerBase::handleOnHost); }

void GameControllerBase::handleOnNoHost(const BusPayload& msg) { forwardUid(msg, &GameRootLayerBase::handleOnNoHost); }

void GameControllerBase::handleLeave(const BusPayload& msg) {
  // Any other answer changes nothing here, so the player stays at the table.
  if (isOk(msg)) exitScene();
}

void GameControllerBase::handleOnLeave(const BusPayload& msg) {
  // The redraw comes first, so the leave hook works on a table that is already up to date. A push
  // without a uid still redraws and only skips the hook.
  reloadData();
  forwardUid(msg, &GameRootLayerBase::handleOnLeave);
}

void GameControllerBase::handleForceLeave(const BusPayload& msg) {
  if (isOk(msg)) exitScene();
}

void GameControllerBase::handleOnForceLeave(const BusPayload& msg) { forwardUid(msg, &GameRootLayerBase::handleOnLeave); }

void GameControllerBase::handleOnReady(const BusPayload& msg) { forwardUid(msg, &GameRootLayerBase::handleOnReady); }

void GameControllerBase::handleOnFlow(const BusPayload&) {
  if (auto root = getTableRootLayer()) root->handleOnFlow();
}

void GameControllerBase::handlePauseTableSeat(const BusPayload&) {
  if (auto root = getTableRootLayer()) root->pauseTableSeat();
}

void GameControllerBase::handleRealTimeSettle(const BusPayload& msg) {
  const auto* record = msg.getObject<SiChuanRealTimeSettleDataPtr>();
  // getObject gives a pointer to the stored pointer, so two tests are needed: one for a payload
  // without such a record and one for a record that is itself null.
  if (auto root = getTableRootLayer(); root && record && *record) root->handleRealTimeSettle(*record);
}

void GameControllerBase::handleConfirmLose(const BusPayload& msg) {
  const auto uid = pushedUid(msg);
  // A push without the field counts as the seat going on, not as giving up; a push without a uid
  // is ignored altogether.
  const bool lose = pf::TableReader::fieldOr(msg.data, "lose", false);
  if (auto root = getTableRootLayer(); root && uid) root->handleConfirmLose(*uid, lose);
}

void GameControllerBase::handleResponseRelief(const BusPayload& msg) {
  answerReliefClaim(msg, ToastRootLayer::kDefaultDuration);
}

void GameControllerBase::handleAction(const BusPayload& msg) {
  // A refused action redraws the table from the model.
  if (!isOk(msg)) reloadData();
}

void GameControllerBase::handleZhuoJi(const BusPayload& msg) {
  if (auto root = getTableRootLayer()) root->handleZhuoJi(msg.data);
}

void GameControllerBase::handleSeatEnd(const BusPayload&) {
  // Relief is an online matter, so a single-player round goes straight to the table's hook.
  if (!getIsSinglePlay()) checkReliefAtSeatEnd();
  if (auto root = getTableRootLayer()) root->handleSeatEnd();
}

void GameControllerBase::checkReliefAtSeatEnd() {
  auto relief = gMgr().getReliefManager();
  if (relief->checkNetRelief() || relief->getDidGetAllRelief()) return;
  // The zero is typed as 64 bits so that the uid is read at that width; a missing uid is sent as
  // 0.
  relief->requestReliefInfo(pf::TableReader::fieldOr(VKData(), kUid, std::int64_t{0}));
}

void GameControllerBase::handleOnChangeChargeStatus(const BusPayload&) {
  if (auto root = getTableRootLayer()) root->handleOnChangeChargeStatus();
}

void GameControllerBase::handleOnUserGold(const BusPayload& msg) {
  // The fields sit one level down, as in {"data": {"uid": 1001, "add": 500}}. Reading them from
  // the outer object would find nothing.
  const pf::Table data = msg.data.is_object() ? msg.data.value("data", pf::Table()) : pf::Table();
  if (!data.is_object()) return;
  // Both uids may be absent, and two absent ones would compare equal, which is why the pushed one
  // is also tested by itself further down. An add of 500 leads to the charge check, while 0 or
  // -200 does not.
  const auto uid = pf::TableReader::fieldAs<long long>(data, "uid");
  const auto self = pf::TableReader::fieldAs<long long>(VKData(), kUid);
  // Gold that came in mid-round may let a seat that had to top up go on.
  if (!uid || uid != self || pf::TableReader::fieldOr(data, "add", 0LL) <= 0 || !getIsPlayingRound()) return;
  if (auto root = getTableRootLayer()) root->checkChargeStatus();
}

void GameControllerBase::handleOnLack(const BusPayload& msg) {
  const auto manager = getGameManager();
  const auto seat = manager ? manager->getSeatData() : nullptr;
  const auto uid = pf::TableReader::wholeField(msg.data, "uid");
  const auto lack = pf::TableReader::wholeField(msg.data, "lack");
  // This tests that the fields are present, not what they hold, so a lack value of 0 is passed on
  // like any other. The own choice is passed on in every seat status.
  if (!seat || !uid || !lack) return;
  // Other seats' choices stay secret while the void suits are being chosen.
  if (*uid != manager->getSelfUid() && seat->getStatus() != kSeatPlaying) return;
  if (auto root = getTableRootLayer()) root->handleOnLack(*uid, *lack);
}

void GameControllerBase::backOnClicked() {
  // The guide pages end only through their own button.
  if (auto root = getTableRootLayer(); root && root->getUiLayer() && root->getUiLayer()->getIsGuideShowing()) return;
  const auto manager = getGameManager();
  const auto seat = manager ? manager->getSeatData() : nullptr;
  const bool single = manager && manager->getIsSingle();
  // An online player who is no longer logged in leaves without being asked, even in the middle of
  // a round. A single-player table needs no login and goes on to the round test.
  if (!single && !getIsLogin()) return exitScene();
  // With no round at stake for the own player there is nothing to confirm.
  if (!seat || !seat->getIsPlayingWithUid(manager->getSelfUid())) return exitScene();
  // During a round this method only raises the confirmation and does not leave by itself. Without
  // an alert layer the click has no effect.
  if (auto alerts = getAlertRootLayer()) {
    alerts->addAlertLayerWithConfig(single ? AlertId::kSingleForceExit : AlertId::kForceExit);
  }
}

void GameControllerBase::exitScene() {
  clearAllScene();
  const auto manager = getGameManager();
  // Without a manager the player goes to the home scene, the same as from an online table.
  doEventAction(manager && manager->getIsSingle() ? EventActionId::kShowSingleHall : EventActionId::kShowHomeScene);
}

void GameControllerBase::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  markQuickStartTutorial();
  // Paired with didExitScene in onExitTransitionStart; it runs before the restore test, so the
  // manager hears of the entry on both paths.
  if (auto manager = getGameManager()) manager->didEnterScene();
  // A stored weak game still being played through shows the restore's loading; its answer redraws.
  if (gMgr().getSeatManager()->getIsRestoringForWeakGame()) {
    if (auto loading = getLoadingRootLayer()) loading->showRestoreLoading();
    // Returning here skips the gold check as well as the redraw, so no relief is offered while the
    // stored game is still being restored.
    return;
  }
  checkGoldEnough();
  reloadData();
}

void GameControllerBase::markQuickStartTutorial() {
  // The flag is written and saved only once; later entries stop here and cause no save.
  if (pf::TableReader::fieldOr(tutorialIds(), kQuickStartTutorial, false)) return;
  writableTutorialIds()[kQuickStartTutorial] = true;
  saveVKDataLater();
}

void GameControllerBase::onExitTransitionStart() {
  // When the player is about to enter another table, the manager is not told of an exit. Otherwise
  // it is told before the base starts its own exit work.
  if (auto manager = getGameManager(); manager && !getWillEnterTable()) manager->didExitScene();
  ControllerBase::onExitTransitionStart();
}

void GameControllerBase::handleSeatError(const BusPayload&) { reloadData(); }

void GameControllerBase::handleDidUpdateOrderResult(const BusPayload& msg) {
  const OrderDataPtr order = PayProtocal::getOrderOf(msg);
  // Orders in any other state are ignored. Unlike the gold handlers, this one asks for the charge
  // check without testing the round first.
  if (!order || order->getStatus() != OrderStatus::kPaySucceeded) return;
  if (auto root = getTableRootLayer()) root->checkChargeStatus();
}

// ---- the player's money against the room ----

bool GameControllerBase::getIsPlayingRound() const {
  const auto manager = getGameManager();
  const auto seat = manager ? manager->getSeatData() : nullptr;
  // This asks about the own player, not the table. While others play on after the own seat is out,
  // it is false, and getIsBetweenRounds is false too, so neither can stand in for the negation of
  // the other.
  return seat && seat->getIsPlayingWithUid(manager->getSelfUid());
}

bool GameControllerBase::getIsBetweenRounds() const {
  const auto manager = getGameManager();
  const auto seat = manager ? manager->getSeatData() : nullptr;
  return !seat || seat->getStatus() == kSeatInit;
}

// Asks the shared seat manager and not the mode's game manager, so it also works where
// getGameManager gives null.
bool GameControllerBase::getIsSinglePlay() { return gMgr().getSeatManager()->getIsSingle(); }

bool GameControllerBase::offerModeRelief() {
  if (!checkRelief()) return false;
  auto alerts = getAlertRootLayer();
  // An open dialog is not opened a second time, yet the result is still true: it means that relief
  // is available, not that a dialog was opened just now. didCancelPay relies on this to keep the
  // player at the table.
  if (!alerts || !alerts->getAlertLayerWithId(getReliefAlertId())) showModeRelief();
  return true;
}

void GameControllerBase::checkGoldEnough() {
  const auto manager = getGameManager();
  // A round still played, even one the own seat is out of, is no time to move rooms.
  if (!manager || manager->getIsPlaying()) return;
  const RoomData* room = manager->getRoomData();
  // Gold that is not known counts as 0. Only -1, too little gold for the room, goes on to the
  // relief; unlike didCancelPay, nothing here makes the player leave when there is none.
  if (!room || room->statusWithGold(manager->getSelfGold().value_or(0)) != -1) return;
  offerModeRelief();
}

void GameControllerBase::didCancelPay(const std::shared_ptr<const GoodsData>& goods, bool midRound) {
  const auto manager = getGameManager();
  const bool playing = manager && manager->getIsPlaying();
  // The charge state is settled even when the caller did not pass midRound, because the manager's
  // own round state decides.
  if (playing) {
    if (auto root = getTableRootLayer()) root->checkChargeStatus();
  }
  // Counted before the returns below, so a refusal counts during a round and without a room as
  // well.
  countBrokeRefusal(goods.get());
  // Either sign of a round is enough to stop, so a player is not moved to another room while one
  // is being played.
  if (midRound || playing) return;
  const RoomData* room = manager ? manager->getRoomData() : nullptr;
  if (!room) {
    print_app("GameControllerBase:didCancelPay no room");
    return;
  }
  if (room->statusWithGold(manager->getSelfGold().value_or(0)) != -1) return;
  // The id is kept as a number because entering a room can change the manager's room, and the
  // comparison below needs the old value.
  const int before = room->getRoomId();
  const auto entered = manager->quickEnterRoomWithHallId(room->getHallId(), true);
  // No room of this hall fits the gold. The player stays if relief can be offered and leaves the
  // table otherwise.
  if (entered == -1) {
    if (!offerModeRelief()) exitScene();
    return;
  }
  const RoomData* now = manager->getRoomData();
  // The banner needs a successful entry and a real change: from room 3 to room 2 it shows, while
  // ending up in room 3 again shows nothing.
  if (entered == 0 && now && now->getRoomId() != before) {
    if (auto root = getTableRootLayer()) root->downRoom(now);
  }
}

void GameControllerBase::countBrokeRefusal(const GoodsData* goods) {
  // A cancelled payment may come without goods, and then no refusal is counted.
  if (!goods) return;
  auto packages = gMgr().getPackageManager();
  if (goods->getPackageId() == PackageIdConfig::kPoChan) packages->didRefusedBrokePackage();
  else if (goods->getPackageId() == PackageIdConfig::kPoChanKuaiChong) packages->didRefusedBrokeRecharge();
}

void GameControllerBase::checkLevelUp() {
  if (auto* rewards = findComponent<RewardComponent>()) rewards->showLevelUp();
}

}  // namespace mj
