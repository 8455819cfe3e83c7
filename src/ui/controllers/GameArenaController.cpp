/*
 * Runs the arena table's scene around the arena session: it builds the root layer, subscribes to
 * the arena's bus messages and turns them into reloads, toasts, dialogs and settlement views.
 * Handlers read the round from the seat manager and the watch and settlement state from
 * GameArenaManager when a message arrives, as either may have changed since the last one. The root
 * layer can be absent, so it is fetched and tested anew each time. Its flag for a settlement
 * already shown links handleOnRestore, which sets it, with handleOnArenaSettle, which needs it set
 * and clears it.
 */
#include "ui/controllers/GameArenaController.h"

#include "platform/base/TableReader.h"
#include "services/ManagerRegistry.h"
#include "services/configs/EventActionConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/GameModeConfig.h"
#include "services/configs/IdConfig.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/st/STManager.h"
#include "services/network/NetCode.h"
#include "services/utils/MsgManager.h"
#include "services/utils/NodeHelpers.h"
#include "ui/controllers/ControllerContext.h"
#include "table/games/gameArena/GameArenaManager.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatRoundEnd.h"
#include "ui/controllers/components/RewardComponent.h"
#include "ui/views/arena/ArenaAlertOpeners.h"
#include "ui/views/game/arena/BattlefieldReportNode.h"
#include "ui/views/game/arena/GameArenaRootLayer.h"

namespace mj {

namespace {

// A message without a code counts as failed, because an empty optional never equals OK.
bool isOk(const BusPayload& msg) { return pf::TableReader::fieldAs<int>(msg.data, "code") == NetCode::OK; }

// The report's fields that the banner shows.
pf::Table bannerFields(const pf::Table& report) {
  // Starts as an empty object, so a report that is not an object yields {} rather than null. Keys
  // absent from the report stay absent, which lets the banner tell a missing field from an empty
  // one.
  pf::Table fields = pf::Table::object();
  for (const char* key : {"winerSex", "winerIcon", "winerText", "loserSex", "loserIcon", "loserText", "isClear",
                          "winGold", "isGroupPlayerWin"}) {
    if (report.is_object() && report.contains(key)) fields[key] = report[key];
  }
  return fields;
}

}  // namespace

std::shared_ptr<GameManagerBase> GameArenaController::getGameManager() const { return gMgr().getGameArenaManager(); }

// Gives a reference with no null case, so the registry must hold the arena session whenever this
// is called.
GameArenaManager& GameArenaController::getArena() const { return *gMgr().getGameArenaManager(); }

std::shared_ptr<GameArenaRootLayer> GameArenaController::getArenaRootLayer() const {
  // Null when there is no scene root or when it is of another type; callers test the result.
  return std::dynamic_pointer_cast<GameArenaRootLayer>(getSceneRootLayer());
}

// ---- building and entering the scene ----

std::shared_ptr<SceneRootLayer> GameArenaController::createSceneRootLayer(const pf::Table&) {
  auto root = LayerBase::create<GameArenaRootLayer>(getGameManager());
  root->initLayout();
  return root;
}

void GameArenaController::initSceneRootLayer(const pf::Table& params) {
  GameControllerBase::initSceneRootLayer(params);
  // shared_from_this needs a shared_ptr that already owns the controller, so this cannot move into
  // the constructor.
  if (auto root = getArenaRootLayer()) root->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  sendMsg(EVENT_STOP_AICHAT_MODE);
  sendMsg(EVENT_STOP_GAMEAI);
}

void GameArenaController::initEventListener() {
  GameControllerBase::initEventListener();
  using Handler = void (GameArenaController::*)(const BusPayload&);
  // One row ties a bus name to its handler; a new arena message needs a row here and a member with
  // the same signature.
  const std::pair<const char*, Handler> hooks[] = {
      {"responseArenaSituation", &GameArenaController::handleArenaSituation},
      {"responseArenaOnlook", &GameArenaController::handleArenaOnlook},
      {"onPublishArenaSettle", &GameArenaController::handleOnArenaSettle},
      {"onPublishArenaOnlook", &GameArenaController::handleOnArenaOnlook},
      {"responseArenaExitOnlook", &GameArenaController::handleArenaExitOnlook},
      {"onPublishArenaExitOnlook", &GameArenaController::handleOnArenaExitOnlook},
      {"new_battlefield_report", &GameArenaController::handleNewBattlefieldReport},
      {"responseArenaOnlookList", &GameArenaController::handleArenaOnlookList},
      {"onPublishArenaSeatSettle", &GameArenaController::handleOnArenaSeatSettle},
      {"onPublishArenaSeatChat", &GameArenaController::handleOnArenaSeatChat},
      {"responseArenaSeatRestore", &GameArenaController::handleArenaSeatRestore},
      {"arenaSeatRestoreFail", &GameArenaController::handleArenaSeatRestoreFail},
      {EVENT_UI_CLOSE_ALL_ALERT, &GameArenaController::handleCloseAllAlert},
  };
  // The host push (the thirteenth) is heard through the table controller's own listener.
  for (const auto& [name, handler] : hooks) {
    // The handler pointer is copied into the lambda because the table is a local array, gone by
    // the time a message arrives. The init-capture is also what C++17 requires, since a structured
    // binding cannot be captured by its plain name.
    regMsg(this, [this, handler = handler](const std::string&, const BusPayload& msg) { (this->*handler)(msg); },
           name);
  }
}

void GameArenaController::onEnterTransitionFinish() {
  // The plain entry: the root layer draws the table by itself, and the session keeps its round.
  ControllerBase::onEnterTransitionFinish();
  GameArenaManager& arena = getArena();
  if (gMgr().getArenaManager()->getTeamStatus() == kArenaing) arena.requestArenaOnlookList();
  const auto& round = gMgr().getSeatManager()->getSeatData();
  const SeatRoundEnd* end = gMgr().getSeatManager()->getRoundEnd();
  // A settlement still due is announced again for the scene just entered. The round end must
  // belong to the current round, so one left from an earlier round is passed over.
  if (round && end && end->getSeatData() == round && end->getIsNeedShowSettleLayer()) {
    sendMsg(EVENT_SEAT_END, BusPayload(pf::Table{{"data", round->toTable()}}, round));
  }
}

// Goes straight to ControllerBase, as the enter hook does, so anything GameControllerBase adds at
// this step does not run at the arena table.
void GameArenaController::onExitTransitionStart() { ControllerBase::onExitTransitionStart(); }

void GameArenaController::exitScene() {
  clearAllScene();
  doEventAction(EventActionId::kShowArenaTeamScene);
}

// The way into both directions of watching: handleOnArenaOnlook and returnToOwnTable prepare the
// session first, then call this to build the scene on it.
void GameArenaController::rebuildScene() { enterTable(kGameArenaMode, false); }

void GameArenaController::hideLoading() {
  if (auto loading = getLoadingRootLayer()) loading->hideLoading();
}

// ---- the back key ----

void GameArenaController::backOnClicked() {
  GameArenaManager& arena = getArena();
  // Tested before the settlement, so the back key on a watched table only asks to stop watching
  // and never leaves the team. The scene changes later, when handleArenaExitOnlook gets the
  // answer.
  if (arena.isSelfAtOnlooking()) {
    arena.requestArenaExitOnlook();
    return;
  }
  // With every table settled there is nothing left to lose, so the player leaves the team without
  // being asked. In the remaining case the exit dialog decides.
  if (arena.getIsAllSeatSettleDone()) {
    gMgr().getArenaManager()->requestArenaLeaveTeam();
    doEventAction(EventActionId::kShowArenaHomeScene);
    arena.clear();
    arena.clearOnlookInfo();
    return;
  }
  if (auto alerts = getAlertRootLayer()) ArenaAlertOpeners(*alerts).showArenaSeatExitAlert();
}

// ---- table events ----

void GameArenaController::handleOnStart(const BusPayload&) {
  // A new round drops the package offer and the refused-recharge mark left by the previous one.
  auto packages = gMgr().getPackageManager();
  packages->setZhuanYunPackageAlertInfo(nullptr);
  packages->setIsDidAtSeatRefusedBrokeRecharge(false);
}

void GameArenaController::handleOnHost(const BusPayload&) {
  // The seat view shows the auto-play bar from the round model at its next reload.
  gMgr().getSTManager()->stArenaBeHost();
}

void GameArenaController::handleOnRestore(const BusPayload& msg) {
  // A true result means the refusal has been dealt with, and nothing below may touch the table any
  // more.
  if (leaveRefusedTable(msg)) return;
  GameArenaManager& arena = getArena();
  auto root = getArenaRootLayer();
  const pf::Table& data = pf::TableReader::field(msg.data, "data");
  // Both a missing "data" and an empty {} count as no data. handleOnArenaSeatSettle relies on this
  // when it passes an empty object.
  const bool withData = data.is_object() && !data.empty();
  const auto& kept = arena.getSaveAsSelfSeatData();
  if (!withData && arena.isSelfAtOnlooking() && arena.getBeOnlookUid() && kept) {
    // The watched table is gone: back to the own one, whose settlement has been shown.
    arena.clearOnlookInfo();
    gMgr().getSeatManager()->startRestoreSeatData(kept);
    reloadData();
    // The own settlement was seen before watching began, so the root layer is told it has been
    // shown, and the standings open straight away.
    if (root && root->getSeatLayer()) root->seatLayerDidShowedSettle(*root->getSeatLayer());
    if (root) root->showSituationSettleLayer();
    addToast(kOnlookFailedToast, ToastRootLayer::kDefaultDuration);
  }
  // Read after the block above, which may have put the kept own table in place of the watched one.
  const auto& round = gMgr().getSeatManager()->getSeatData();
  if (!round) return;
  if (round->getStatus() == kSeatEnd && root) {
    // Marks the settlement as shown for a round that is already over, so a team result arriving
    // later can play at once in handleOnArenaSettle.
    root->setIsShowedSeatSettle(true);
    if (arena.getIsAllSeatSettleDone()) {
      // The flag is used up here: a second restore finds it false and does not open the standings
      // again.
      arena.setIsAllSeatSettleDone(false);
      root->showSituationSettleLayer();
    }
  }
  reloadData();
}

void GameArenaController::handleArenaSeatRestore(const BusPayload&) {
  reloadData();
  hideLoading();
}

void GameArenaController::handleArenaSeatRestoreFail(const BusPayload&) {
  GameArenaManager& arena = getArena();
  addToast(arena.getBeOnlookUid() ? kRestoreOnlookFailedToast : kRestoreFailedToast, ToastRootLayer::kDefaultDuration);
  auto root = getArenaRootLayer();
  // A kept own table means the player can go back to it. Without one, or without a root layer to
  // restore it, the arena is treated as over for this player.
  if (arena.getSaveAsSelfSeatData() && root) {
    root->restoreMySeat();
    return;
  }
  showArenaGameDidEnd();
}

void GameArenaController::showArenaGameDidEnd() {
  hideLoading();
  if (auto alerts = getAlertRootLayer()) ArenaAlertOpeners(*alerts).showArenaGameDidEndLayer();
}

// The seat end closes every dialog, the network-error dialog with them, and the settlement and the
// standings that follow need no server: the way back returns once they are done with. Looked at a
// frame later, so that a dialog that replaces the last one in the same step counts.
void GameArenaController::handleCloseAllAlert(const BusPayload&) {
  NodeHelpers::performWithDelay(*this, [this] { offerReconnectWhenStranded(); }, 0);
}

void GameArenaController::offerReconnectWhenStranded() {
  // The check runs a frame after the message, so another controller may be current by then. An
  // open dialog or a live login also makes the offer needless.
  if (currentController().get() != this || getAlertCount() > 0 || getIsLogin()) return;
  // A login under way is left to finish; a second attempt is not started beside it.
  if (gMgr().getLoginManager()->getIsLogining()) return;
  autoConnectAgain();
}

void GameArenaController::handleDidResponseSelfInfo(const BusPayload& msg) {
  GameControllerBase::handleDidResponseSelfInfo(msg);
  // A failed answer tells nothing about the team or room, so it must not be read as the arena
  // having ended.
  if (!isOk(msg)) return;
  const pf::Table& record = pf::TableReader::field(msg.data, "data");
  // Ids may come as text or as numbers: "17" and 17 are present, while "", "0", 0 and a missing
  // field are not.
  const auto present = [&record](const char* key) {
    const pf::Table& value = pf::TableReader::field(record, key);
    if (value.is_string()) return !value.get<std::string>().empty() && value.get<std::string>() != "0";
    return value.is_number() && value.get<long long>() != 0;
  };
  // The arena has ended without the player.
  if (!present("teamId") && !present("roomId")) showArenaGameDidEnd();
}

// ---- the arena's settlements ----

void GameArenaController::handleOnArenaSeatSettle(const BusPayload& msg) {
  hideLoading();
  const auto& round = gMgr().getSeatManager()->getSeatData();
  if (!round) {
    // With no round, this is handled like a restore without data, which can lead a watcher back to
    // the own table.
    handleOnRestore(BusPayload(pf::Table::object()));
    return;
  }
  const SeatRoundEnd* end = gMgr().getSeatManager()->getRoundEnd();
  // A missing isNeedEndSettle reads as false. When the end settlement is asked for and still due,
  // EVENT_SEAT_END takes the place of the plain reload.
  if (pf::TableReader::fieldOr(msg.data, "isNeedEndSettle", false) && end && end->getIsNeedShowSettleLayer()) {
    sendMsg(EVENT_SEAT_END, BusPayload(pf::Table{{"data", round->toTable()}}, round));
    return;
  }
  reloadData();
}

void GameArenaController::handleOnArenaSettle(const BusPayload&) {
  hideLoading();
  const auto& round = gMgr().getSeatManager()->getSeatData();
  auto root = getArenaRootLayer();
  if (!round || !root) return;
  GameArenaManager& arena = getArena();
  // Otherwise the root layer plays the result when the player leaves his table's settlement.
  if (round->getStatus() != kSeatEnd || !root->getIsShowedSeatSettle() || arena.isSelfAtOnlooking()) return;
  if (auto alerts = getAlertRootLayer()) alerts->popAllAlertLayer(true);
  // Cleared before the result plays, so a repeated push stops at the check above instead of
  // playing it twice.
  root->setIsShowedSeatSettle(false);
  root->showSituationSettleLayer();
  const ArenaMemberDataArr team = arena.getMyGroupPlayerDataArr();
  if (arena.isMyGroupWin()) {
    root->showTeamWinAmin(team);
  } else {
    root->showTeamLoseAmin(team);
  }
}

void GameArenaController::handleArenaSituation(const BusPayload& msg) {
  if (!isOk(msg)) return;
  // The standings are refreshed only on a successful answer; after a failure the panel keeps what
  // it shows.
  if (auto root = getArenaRootLayer()) root->resetSituationSettleLayer();
}

// ---- banners and chat ----

void GameArenaController::handleNewBattlefieldReport(const BusPayload&) { checkBattlefieldReport(); }

bool GameArenaController::showArenaLevelChange() {
  // False without a reward component, the same result as when no dialog was due.
  auto* rewards = findComponent<RewardComponent>();
  return rewards && rewards->showArenaLevelChange(true);
}

void GameArenaController::checkBattlefieldReport() {
  auto root = getArenaRootLayer();
  // A banner still on screen stops the next one before a report is asked for.
  if (!root || root->getBattlefieldReportNode()) return;
  if (auto report = getArena().getBattlefieldReport()) root->showBattlefieldReport(bannerFields(*report));
}

void GameArenaController::handleOnArenaSeatChat(const BusPayload& msg) {
  const auto uid = pf::TableReader::fieldAs<int>(msg.data, "uid");
  auto root = getArenaRootLayer();
  // A chat without a numeric uid cannot be placed at a seat and is dropped, as is one that arrives
  // before the ui layer exists.
  if (!uid || !root || !root->getUiLayer()) return;
  root->getUiLayer()->showChatWithData(*uid, pf::TableReader::field(msg.data, "chatData"));
}

}  // namespace mj
