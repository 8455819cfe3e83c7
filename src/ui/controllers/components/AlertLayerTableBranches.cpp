// The dialogs of the tables and the rooms around them: leaving or resuming a game, moving up a
// room, invitations and applications between card friends, the private room's settings and
// leaving, and the arena table's leave notice.
#include "services/AppServices.h"
#include "ui/controllers/ControllerContext.h"
#include "ui/uikit/AppContext.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventActionConfig.h"
#include "services/configs/GameModeConfig.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/GameControllerBase.h"
#include "ui/controllers/components/AlertLayerProtocal.h"
#include "ui/controllers/components/PrivateTableTarget.h"
#include "ui/views/game/table/TableAlertTarget.h"
#include "table/games/GameManagerBase.h"
#include "services/configs/IdConfig.h"
#include "services/models/arena/ArenaManager.h"
#include "table/games/gameArena/GameArenaManager.h"
#include "table/games/gameOnline/GameOnlineManager.h"
#include "table/games/gamePrivate/CardFriendManager.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/room/RoomManager.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "services/models/user/UserManager.h"
#include "platform/engine/Director.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKData.h"
#include "ui/views/LoadingRootLayer.h"
#include "ui/views/ToastRootLayer.h"
#include "ui/views/private/MoveToPrivateAlertLayer.h"
#include "ui/views/private/PrivateInviteAlertLayer.h"
#include "ui/views/private/PrivateSettingAlertLayer.h"
#include "ui/views/private/VerifyApplicationAlertLayer.h"
#include "platform/base/TableReader.h"
#include "ui/views/arena/ArenaAlertOpeners.h"
#include "ui/views/pay/PayAlertOpeners.h"

namespace mj {
namespace {

using After = AlertLayerProtocal::After;
using Branch = AlertLayerProtocal::Branch;

constexpr float kArenaRestoreDelay = 0.5f;

ControllerBase* controllerNow() {
  return currentController().get();
}

int selfUid() {
  const pf::Table uid = VKData().value(kUid, pf::Table());
  return uid.is_number() ? uid.get<int>() : 0;
}

void toast(const std::string& text) {
  if (auto* controller = controllerNow()) controller->addToast(text, ToastRootLayer::kDefaultDuration);
}

// Automatic play of the own seat ends; the table of an online or arena round opens again with the
// round handed to its mode. A private round is resumed by the private hall itself.
After resumeGame(AlertLayerBase&) {
  auto seats = gMgr().getSeatManager();
  const auto round = seats->getSeatData();
  if (!round) return After::kHide;
  seats->requestNohost(selfUid());
  const int mode = round->getModeType();
  if (mode == kGamePrivateMode) return After::kHide;
  if (mode == kGameOnlineMode) gMgr().getGameOnlineManager()->setSeatData(round);
  if (mode == kGameArenaMode) gMgr().getGameArenaManager()->setSeatData(round);
  if (auto* controller = controllerNow()) controller->enterTable(mode, false);
  return After::kHide;
}

// A running online game comes first: the unfinished-game dialog opens over the one pressed, which
// stays. True when it did.
bool blockedByOnlineGame() {
  const auto& round = gMgr().getSeatManager()->getSeatData();
  if (!round || !gMgr().getLoginManager()->getIsLogin() || round->getModeType() != kGameOnlineMode) return false;
  if (round->getStatus() != kSeatPlaying && round->getStatus() != kSeatLack) return false;
  if (auto* controller = controllerNow()) {
    if (auto alerts = controller->getAlertRootLayer()) alerts->addAlertLayerWithConfig(AlertId::kExistGame);
  }
  return true;
}

// ---- card friends and private rooms ----

// The host id names the room the player is in: only outside every room does a refusal clear it.
After refuseInvitation(AlertLayerBase&) {
  auto rooms = gMgr().getPrivateManager();
  if (!rooms->isInDesk() && !rooms->isWatch()) rooms->setHostId(0);
  return After::kHide;
}

After acceptInvitation(AlertLayerBase& alert) {
  auto* invite = dynamic_cast<PrivateInviteAlertLayer*>(&alert);
  if (!invite) return After::kHide;
  invite->unHanle();
  if (blockedByOnlineGame()) return After::kKeep;
  // The private table forgets the room it shows before the player moves to the host's room.
  if (auto* table = dynamic_cast<PrivateTableTarget*>(controllerNow())) table->resetPrivateData();
  auto rooms = gMgr().getPrivateManager();
  if (rooms->requestDealInviteEnterRoom(true, invite->getHostId())) {
    if (auto* controller = controllerNow()) {
      if (auto loading = controller->getLoadingRootLayer()) {
        LoadingParams entering;
        entering.text = "正在进入...";
        entering.needBlock = true;
        entering.delayShowTime = 0.2f;
        entering.delayTime = 1.5f;
        loading->showLoading(entering);
      }
    }
    rooms->initSeatData();
    rooms->requestEnterRoom(invite->getHostId(), 0, invite->getEnterPosition());
  }
  return After::kHide;
}

After moveToPrivate(AlertLayerBase& alert) {
  auto* move = dynamic_cast<MoveToPrivateAlertLayer*>(&alert);
  if (!move) return After::kHide;
  if (blockedByOnlineGame()) return After::kKeep;
  const std::int64_t hostId = move->getUid();
  auto rooms = gMgr().getPrivateManager();
  rooms->setHostId(hostId);
  rooms->requestEnterRoom(hostId, 0, 0);
  return After::kHide;
}

// A refusal with the tick box set turns the applicant away for the rest of the day.
After refuseApplication(AlertLayerBase& alert) {
  auto* verify = dynamic_cast<VerifyApplicationAlertLayer*>(&alert);
  if (!verify || !verify->getApplyUid()) return After::kHide;
  const std::int64_t applicant = *verify->getApplyUid();
  if (verify->getConfirmButton() && verify->getConfirmButton()->getConfirm()) {
    setTodayValue(std::to_string(applicant), true);
  }
  gMgr().getCardFriendManager()->requestDealApplyCardFriend(applicant, false, false);
  return After::kHide;
}

// A full list does not hold the answer back; the server decides.
After agreeApplication(AlertLayerBase& alert) {
  auto* verify = dynamic_cast<VerifyApplicationAlertLayer*>(&alert);
  if (!verify || !verify->getApplyUid()) return After::kHide;
  auto friends = gMgr().getCardFriendManager();
  if (friends->isMaxCarFriendCount()) toast("您的牌友已满");
  const bool enterRoom = verify->getApplyType().value_or(0) != 0;
  friends->requestDealApplyCardFriend(*verify->getApplyUid(), true, enterRoom);
  return After::kHide;
}

std::shared_ptr<PrivateSettingAlertLayer> openRoomSettings() {
  auto* controller = controllerNow();
  auto alerts = controller ? controller->getAlertRootLayer() : nullptr;
  return alerts ? std::dynamic_pointer_cast<PrivateSettingAlertLayer>(alerts->getAlertLayerWithId(AlertId::kPrivateSetting))
                : nullptr;
}

// Closes every dialog, the asking one with the settings dialog.
After closeAllDialogs() {
  auto* controller = controllerNow();
  if (auto alerts = controller ? controller->getAlertRootLayer() : nullptr) alerts->popAllAlertLayer();
  return After::kKeep;
}

After dropRoomSettings(AlertLayerBase&) {
  if (auto settings = openRoomSettings()) settings->setEnabledSave(false);
  return closeAllDialogs();
}

// A permission the host changed is the room's, sent for its host with both permissions; otherwise
// the save is the player's own auto-pay alone, whoever he is.
After saveRoomSettings(AlertLayerBase&) {
  if (auto settings = openRoomSettings()) {
    const pf::Table& values = settings->getNewData();
    auto rooms = gMgr().getPrivateManager();
    const pf::Table autopay = values.is_object() ? values.value("autopay", pf::Table()) : pf::Table();
    const bool pays = autopay.is_boolean() ? autopay.get<bool>() : autopay.is_number() && autopay.get<int>() != 0;
    if (settings->isPermissionChanged()) {
      rooms->requestPrivateSettingRoom(rooms->getHostId(), pf::TableReader::fieldAs<int>(values, "applyFriendAuth"),
                                       pf::TableReader::fieldAs<int>(values, "enterRoomAuth"), pays);
    } else {
      rooms->requestPrivateSettingRoom(selfUid(), std::nullopt, std::nullopt, pays);
    }
    settings->setEnabledSave(false);
  }
  return closeAllDialogs();
}

// Leaving a private room whose game runs: the warning stays when the exit could not be sent.
After leavePrivateRoom(AlertLayerBase&) {
  auto* table = dynamic_cast<PrivateTableTarget*>(controllerNow());
  if (!table) return After::kHide;
  return table->doRequestExitRoom() ? After::kHide : After::kKeep;
}

After leaveForHall(AlertLayerBase&) {
  auto* controller = controllerNow();
  if (!controller) return After::kHide;
  controller->clearAllScene();
  controller->doEventAction(gMgr().getSeatManager()->getIsSingle() ? EventActionId::kShowSingleHall
                                                                   : EventActionId::kShowHomeScene);
  return After::kHide;
}

// A broke player with nothing left to be offered leaves the table for the room picker of its hall.
After pickSingleRoom(AlertLayerBase& alert) {
  auto* controller = controllerNow();
  if (!controller) return After::kHide;
  controller->clearAllScene();
  controller->doEventAction(EventActionId::kShowSingleHall,
                            pf::Table{{"hallId", AlertLayerProtocal::fieldOf(alert, "hallId")}});
  return After::kHide;
}

// The player confirmed leaving a round still in play: the table controller leaves the table.
After leaveTable(AlertLayerBase&) {
  if (auto* table = dynamic_cast<GameControllerBase*>(controllerNow())) table->exitScene();
  return After::kHide;
}

After arenaHome(AlertLayerBase&) {
  if (auto* controller = controllerNow()) controller->doEventAction(EventActionId::kShowArenaHomeScene);
  return After::kHide;
}

// ---- table screen ----

TableAlertTarget* tableScreen() {
  auto* controller = controllerNow();
  return controller ? dynamic_cast<TableAlertTarget*>(controller->getSceneRootLayer().get()) : nullptr;
}

Branch moveUp(const char* field, bool startNext) {
  return [field, startNext](AlertLayerBase& alert) {
    if (auto* table = tableScreen()) table->upRoom(AlertLayerProtocal::fieldOf(alert, field), startNext);
    return After::kHide;
  };
}

// The offer is kept for later, so the table can offer the move again without a second hint.
After keepUpRoomOffer(AlertLayerBase& alert) {
  auto* table = tableScreen();
  auto* controller = dynamic_cast<GameControllerBase*>(controllerNow());
  auto manager = controller ? controller->getGameManager() : nullptr;
  if (!table || !manager) return After::kHide;
  const pf::Table room = AlertLayerProtocal::fieldOf(alert, "upRoomData");
  const int roomId = room.is_object() ? room.value("roomId", 0) : 0;
  manager->setCanUpRoomData(gMgr().getRoomManager()->getRoomWithRoomId(roomId));
  table->resetStartMenu();
  return After::kHide;
}

After closeRelief(AlertLayerBase&) {
  if (auto* table = tableScreen()) table->closeRelief();
  return After::kHide;
}

// ---- arena ----

void clearArenaTable() {
  auto table = gMgr().getGameArenaManager();
  table->clear();
  table->clearOnlookInfo();
}

const RoomData* selectedArenaRoom() {
  const auto id = gMgr().getArenaManager()->getSelectedRoomId();
  return id ? gMgr().getRoomManager()->getRoomWithRoomId(*id) : nullptr;
}

After leaveArenaTeam(AlertLayerBase& alert) {
  auto arena = gMgr().getArenaManager();
  if (arena->getTeamStatus() == kMatching) {
    if (auto* controller = controllerNow()) {
      if (auto alerts = controller->getAlertRootLayer()) ArenaAlertOpeners(*alerts).showArenaMatchingLeaveTeamAlert();
    }
    return After::kHide;
  }
  arena->requestArenaLeaveTeam();
  return arenaHome(alert);
}

After leaveArenaSeat(AlertLayerBase& alert) {
  gMgr().getArenaManager()->requestArenaLeaveTeam();
  arenaHome(alert);
  clearArenaTable();
  return After::kHide;
}

// The team's game still runs: its table opens again and asks for the game 0.5 s later.
After resumeArenaGame(AlertLayerBase&) {
  const RoomData* room = selectedArenaRoom();
  if (gMgr().getArenaManager()->getTeamStatus() != kArenaing || !room) {
    toast("牌局已结束");
    return After::kHide;
  }
  auto table = gMgr().getGameArenaManager();
  table->setIsShowGroupInfo(false);
  table->enterRoomWithData(room, false);
  if (auto* controller = controllerNow()) {
    controller->enterTable(room->getModeType(), false);
    pf::Director::getInstance().getScheduler().scheduleOnce(
        [] { gMgr().getSeatManager()->requestRestore(selfUid()); }, kArenaRestoreDelay);
  }
  return After::kHide;
}

After leaveEndedArenaGame(AlertLayerBase& alert) {
  gMgr().getArenaManager()->clearTeamData();
  clearArenaTable();
  return arenaHome(alert);
}

// Playing on after an arena game: the same room again with a new team, when the gold still reaches.
After playArenaAgain(AlertLayerBase& alert) {
  const RoomData* room = selectedArenaRoom();
  if (!room) {
    toast("无法创建队伍");
    return After::kKeep;
  }
  clearArenaTable();
  auto arena = gMgr().getArenaManager();
  if (!appServices().hasUserData()) {
    arena->setIsNeedAutoInviteLastGroupPlayer(false);
    arena->clearTeamData();
    arenaHome(alert);
    return After::kHide;
  }
  const long long gold = gMgr().getUserManager()->getGold().value_or(0);
  if (gold < room->getMin()) {
    if (auto* controller = controllerNow()) {
      if (auto alerts = controller->getAlertRootLayer()) {
        PayAlertOpeners(*alerts).showArenaGoldNotEnoughAlert(room->getMin() - gold, "竞技场-结算后选择继续游戏时");
      }
    }
    return After::kKeep;
  }
  arena->setIsNeedAutoInviteLastGroupPlayer(true);
  arena->requestArenaEnterTeam();
  return After::kHide;
}

}  // namespace

const AlertLayerProtocal::BranchTable& AlertLayerProtocal::tableBranches() {
  using namespace AlertId;
  static const BranchTable table = {
      {kExistGame, {nullptr, nullptr, resumeGame}},
      {kForceExit, {nullptr, nullptr, leaveTable}},
      {kSingleForceExit, {nullptr, nullptr, leaveTable}},
      {kForceUpRoom, {nullptr, leaveForHall, moveUp("roomData", false)}},
      {kSeatUpRoomHint, {nullptr, keepUpRoomOffer, moveUp("upRoomData", true)}},
      {kBeanRelief, {closeRelief, nullptr, nullptr}},
      {kSingleBrokeNotice, {nullptr, nullptr, pickSingleRoom}},
      {kGoldRelief, {closeRelief, nullptr, nullptr}},
      {kArenaForceLeaveSeat, {nullptr, arenaHome, nullptr}},
      {kArenaLeaveTeam, {nullptr, nullptr, leaveArenaTeam}},
      {kArenaLeaveSeat, {nullptr, nullptr, leaveArenaSeat}},
      {kArenaHasNoDoneGame, {nullptr, nullptr, resumeArenaGame}},
      {kArenaGameDidEnd, {nullptr, leaveEndedArenaGame, playArenaAgain}},
      {kPrivateInvite, {nullptr, refuseInvitation, acceptInvitation}},
      {kMoveToPrivate, {nullptr, nullptr, moveToPrivate}},
      {kVerifyApplication, {nullptr, refuseApplication, agreeApplication}},
      {kPrivateSaveGame, {nullptr, dropRoomSettings, saveRoomSettings}},
      {kPrivatePauseGameWarning, {nullptr, nullptr, leavePrivateRoom}},
  };
  return table;
}

}  // namespace mj
