/*
 * Takes the player from a lobby screen to the search scene or a table. quickEnterRoom works from a
 * hall and enterRoom from a room, but both take the same path: the unfinished-game check, the
 * online checks unless it is single play, then the manager of the mode, whose optional result code
 * decides what opens. Whether a guide is due is worked out before the scene change and handed to
 * the single and online table scenes. Dialogs and toasts go through the controller given at
 * construction, while the connection check runs on the current one.
 */
#include "ui/controllers/RoomEntry.h"
#include "ui/controllers/ControllerContext.h"

#include "ui/uikit/AppContext.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/GameModeConfig.h"
#include "services/configs/IdConfig.h"
#include "ui/controllers/ControllerBase.h"
#include "services/models/arena/ArenaManager.h"
#include "table/games/gameArena/GameArenaManager.h"
#include "table/games/gameOnline/GameOnlineManager.h"
#include "table/games/gameSingle/GameSingleManager.h"
#include "services/models/guide/GuideManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/room/RoomManager.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "ui/views/arena/ArenaAlertOpeners.h"
#include "ui/views/pay/PayAlertOpeners.h"

namespace mj {

namespace {

constexpr double kToastSeconds = 2;

// The controller the player acts on now: the checks run on the current screen.
ControllerBase& current(ControllerBase& fallback) {
  auto controller = currentController();
  // The reference does not keep the controller alive, so use it at once and do not store it.
  return controller ? *controller : fallback;
}

}  // namespace

void RoomEntry::showToast(const char* text) { controller_.addToast(text, kToastSeconds); }

// More than a query: it may open a dialog, show a toast or send the player back to the arena team,
// so call it only on a real attempt to enter. The arena is looked at first, so a player with both
// an arena team and a running round gets the arena answer.
bool RoomEntry::isExistGame() {
  auto arena = gMgr().getArenaManager();
  const auto team = arena->getArenaTeamData();
  // The test for a selected room also guards the dereference of that id below.
  if (arena->getArenaTeamId() && arena->getSelectedRoomId() && team) {
    if (team->getStatus() == kArenaing) {
      const RoomData* room = gMgr().getRoomManager()->getRoomWithRoomId(*arena->getSelectedRoomId());
      if (room && controller_.getAlertRootLayer())
        ArenaAlertOpeners(*controller_.getAlertRootLayer()).showArenaHasNoDoneGameAlert(room->toTable());
      // Entry stays blocked even when the room is not found or there is no alert layer, in which
      // case no dialog appears.
      return true;
    }
    // A team in any status other than kArenaing has no round to finish, so the player is taken
    // back to the team instead of being asked.
    showToast("回到竞技场队伍中");
    arena->requestArenaEnterTeam();
    return true;
  }
  const auto& round = gMgr().getSeatManager()->getSeatData();
  // A seat left in one of these two statuses blocks entry only while the player is logged in.
  if (round && gMgr().getLoginManager()->getIsLogin() &&
      (round->getStatus() == kSeatPlaying || round->getStatus() == kSeatLack)) {
    if (auto alerts = controller_.getAlertRootLayer()) alerts->addAlertLayerWithConfig(AlertId::kExistGame);
    return true;
  }
  return false;
}

// The connection is checked before the profile. enterRoom relies on a true result here when it
// reads the gold from getUserData without a null check of its own.
bool RoomEntry::canPlayOnline() {
  if (!current(controller_).checkNetword()) return false;
  if (!gMgr().getUserManager()->getUserData()) {
    showToast("正在获取个人信息...");
    return false;
  }
  return true;
}

bool RoomEntry::needGameTypeGuideByRoomData(const RoomData* room) {
  // A due guide opens the table first; its end starts the round.
  return room && gMgr().getGuideManager()->didNeedGuide(*room);
}

bool RoomEntry::needGameTypeGuideByHallData(const HallData* hall) {
  // A hall has no guide of its own, so the room that getMinRoomWithHallId gives for it decides.
  return hall && needGameTypeGuideByRoomData(gMgr().getRoomManager()->getMinRoomWithHallId(hall->getId()));
}

void RoomEntry::quickEnterRoom(const HallData* hall) {
  // The null test comes first because isExistGame can already act on the screen.
  if (!hall || isExistGame()) return;
  if (!hall->getIsSingle() && !canPlayOnline()) return;
  std::shared_ptr<GameManagerBase> manager;
  if (hall->getModeType() == kGameSingleMode) manager = gMgr().getGameSingleManager();
  if (hall->getModeType() == kGameOnlineMode) manager = gMgr().getGameOnlineManager();
  // Quick entry knows the single and online modes only, so a hall of another mode, arena included,
  // ends with this toast.
  if (!manager) return showToast("进入失败");
  const auto result = manager->quickEnterRoomWithHallId(hall->getId(), false);
  // No result counts as in range, just like 0. Any other code skips the search scene or the start
  // of the single game, and the table scene is opened directly.
  const bool inRange = !result || *result == 0;
  const bool guide = needGameTypeGuideByHallData(hall);
  if (hall->getModeType() == kGameOnlineMode) {
    if (inRange && !guide) {
      // This path does not pass through enterTable, so it sets the flag itself. The search scene
      // then starts the online game, which is why startGame is not called here.
      controller_.setWillEnterTable(true);
      if (AppContext* application = app()) application->enterScene("SearchScene", std::nullopt, std::nullopt, kSearchSwitchTime);
      return;
    }
    return enterTable(kGameOnlineMode, guide);
  }
  // A due guide opens the table first; the game starts after it.
  if (inRange && !guide) gMgr().getGameSingleManager()->startGame();
  enterTable(kGameSingleMode, guide);
}

void RoomEntry::enterRoom(const RoomData* room) {
  if (!room || isExistGame()) return;
  std::optional<long long> gold;
  if (!room->getIsSingle()) {
    if (!canPlayOnline()) return;
    // The balance is used only to work out the shortage shown below: gold for online rooms, beans
    // for single play.
    gold = gMgr().getUserManager()->getUserData()->getGold();
  } else {
    gold = gMgr().getUserManager()->getBean();
  }
  const bool guide = needGameTypeGuideByRoomData(room);
  std::shared_ptr<GameManagerBase> manager;
  if (room->getModeType() == kGameSingleMode) manager = gMgr().getGameSingleManager();
  if (room->getModeType() == kGameOnlineMode) manager = gMgr().getGameOnlineManager();
  if (room->getModeType() == kGameArenaMode) manager = gMgr().getGameArenaManager();
  if (!manager) return showToast("进入失败");
  // A hall's first room takes every player; the others check the gold first.
  const bool checkGold = room->getRoomId() % 10 != 1;
  const auto result = manager->enterRoomWithData(room, checkGold);
  const int mode = room->getModeType();
  // With a minimum of 2000 and a balance of 500 the dialog gets a shortage of 1500. An empty
  // result equals neither -1 nor 1 and so opens the table, as does -1 when the gold was not
  // checked.
  if (result == -1 && checkGold) {
    if (auto alerts = controller_.getAlertRootLayer())
      PayAlertOpeners(*alerts).showGoldNotenough(room->toTable(), room->getMin() - gold.value_or(0));
  } else if (result == 1) {
    if (auto alerts = controller_.getAlertRootLayer()) alerts->addAlertLayerWithConfig(AlertId::kUpRoom);
  } else {
    enterTable(mode, guide);
  }
}

void RoomEntry::enterTable(int mode, bool needGuide) {
  // Set before the scene change, so the controller already knows that it is being left for a
  // table. The arena scene below takes no guide argument.
  controller_.setWillEnterTable(true);
  AppContext* application = app();
  if (!application) return;
  if (mode == kGameSingleMode) {
    application->enterScene("GameSingleScene", AppContext::Args{pf::Table{{"needGuide", needGuide}}}, std::nullopt, kTableFadeTime);
  } else if (mode == kGameOnlineMode) {
    application->enterScene("GameOnlineScene", AppContext::Args{pf::Table{{"needGuide", needGuide}}}, std::nullopt, kTableFadeTime);
  } else if (mode == kGameArenaMode) {
    application->enterScene("GameArenaScene", std::nullopt, std::nullopt, kTableFadeTime);
  }
}

}  // namespace mj
