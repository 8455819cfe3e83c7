/*
 * Takes the player to the arena screen that matches the state of his team, and answers invitations
 * for him when he cannot. The bus events bound in initEventListener drive it, and checkArenaInvite
 * sends stored invitations through the same handler as live ones. A successful entry answer leads
 * to arenaTeamEntered, which chooses the destination from the arena manager's team status, the
 * selected room, the player's gold and the name of the attached screen. The component holds no
 * state of its own, so the managers must be current before an event reaches it.
 */
#include "ui/controllers/components/ArenaTeamComponent.h"
#include "ui/controllers/ControllerContext.h"

#include "ui/uikit/AppContext.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ToastIdConfig.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/room/RoomManager.h"
#include "services/models/user/UserManager.h"
#include "services/network/NetCode.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "table/games/gameArena/GameArenaManager.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "ui/controllers/ControllerBase.h"
#include "platform/engine/Director.h"
#include "platform/base/TableReader.h"
#include "ui/views/arena/ArenaAlertOpeners.h"

namespace mj {
namespace {

void enter(const std::string& sceneName) {
  if (AppContext* application = app()) application->enterScene(sceneName);
}

// A round on the table that the player is playing makes him unable to answer an invitation.
bool isPlayingRound() {
  // Without seat data the player counts as not playing; both statuses below mean a round is under
  // way.
  const auto& round = gMgr().getSeatManager()->getSeatData();
  return round && (round->getStatus() == kSeatPlaying || round->getStatus() == kSeatLack);
}

}  // namespace

void ArenaTeamComponent::initEventListener() {
  regHandler("onPublishArenaInviteTeam", &ArenaTeamComponent::handleOnArenaInviteTeam);
  regHandler("responseArenaDealInviteTeam", &ArenaTeamComponent::handleArenaDealInviteTeam);
  regHandler("responseArenaEnterTeam", &ArenaTeamComponent::handleArenaEnterTeam);
  regHandler("isAtGameArenaing", &ArenaTeamComponent::handleIsAtGameArenaing);
}

// The checks run from cheapest to most specific: a usable inviter, a player who is free, a known
// room, and last a screen with a dialog layer.
void ArenaTeamComponent::handleOnArenaInviteTeam(const BusPayload& msg) {
  const pf::Table& inviter = pf::TableReader::field(msg.data, "data");
  // Without an inviter table there are no ids to refuse with, so the event is dropped without a
  // request.
  if (!inviter.is_object() || inviter.empty()) return;
  auto arena = gMgr().getArenaManager();
  // The three ids go back just as they came in; the closing false is what makes the answer a
  // refusal.
  auto refuse = [&] {
    arena->requestArenaDealInviteTeam(pf::TableReader::field(inviter, "fromuid"),
                                      pf::TableReader::field(inviter, "teamId"),
                                      pf::TableReader::field(inviter, "roomId"), false);
  };
  // The screen that is up is tested here, not the controller this component is attached to,
  // because the dialog opens on the former.
  ControllerBasePtr shown = currentController();
  if (arena->getTeamStatus() != kArenaInit || (shown && shown->getClassName() == "SearchController") ||
      isPlayingRound()) {
    refuse();
    return;
  }
  // The type is checked before the read, so a missing or non-integer id gives a null room and ends
  // in the refusal below.
  const pf::Table& roomId = pf::TableReader::field(inviter, "roomId");
  const RoomData* room =
      roomId.is_number_integer() ? gMgr().getRoomManager()->getRoomWithRoomId(roomId.get<int>()) : nullptr;
  if (!room) {
    refuse();
    return;
  }
  const pf::Table& endTime = pf::TableReader::field(msg.data, "inviteEndTime");
  // With no dialog layer the invitation gets neither a dialog nor a refusal here.
  if (shown && shown->getAlertRootLayer()) {
    // An end time that is not a number is passed on as no end time, which keeps it distinct from a
    // time of zero.
    ArenaAlertOpeners(*shown->getAlertRootLayer())
        .showArenaTeamInviteAlert({{"hallName", room->getHallName()}}, inviter,
                                  endTime.is_number() ? std::optional(endTime.get<std::int64_t>()) : std::nullopt);
  }
}

// An arena manager not made yet has heard no invitation.
void ArenaTeamComponent::checkArenaInvite() {
  if (!gMgr().hasManager(kArenaManagerPath)) return;
  // This is a copy, so the loop is not disturbed if handling an entry changes the manager's own
  // list.
  const pf::Table pending = gMgr().getArenaManager()->getArenaInviteingList();
  if (!pending.is_array()) return;
  for (const pf::Table& entry : pending) {
    // Each entry is reshaped to look like a live event: {inviter: X, inviteEndTime: 90} becomes
    // {data: X, inviteEndTime: 90}.
    handleOnArenaInviteTeam(BusPayload(pf::Table{{"data", pf::TableReader::field(entry, "inviter")},
                                                 {"inviteEndTime", pf::TableReader::field(entry, "inviteEndTime")}}));
  }
}

// Only two outcomes give a toast: a refusal that went through and an acceptance that failed. A
// missing result counts as a refusal.
void ArenaTeamComponent::handleArenaDealInviteTeam(const BusPayload& msg) {
  const bool accepted = pf::TableReader::fieldOr(pf::TableReader::field(msg.data, "data"), "result", false);
  // A missing code compares unequal to OK and so takes the failure branch.
  if (pf::TableReader::fieldAs<int>(msg.data, "code") == NetCode::OK) {
    if (!accepted) getController().addToast("已拒绝组队邀请", ToastRootLayer::kDefaultDuration);
  } else if (accepted) {
    getController().addToast(pf::TableReader::fieldAs<int>(msg.data, "code") == NetCode::SEAT::ALREADY_ENTER
                                 ? "进入失败，队伍正在游戏中!"
                                 : "进入队伍失败",
                             ToastRootLayer::kDefaultDuration);
  }
}

void ArenaTeamComponent::handleArenaEnterTeam(const BusPayload& msg) {
  ControllerBase& controller = getController();
  // The indicator goes before the code is looked at, so failed entries clear it too.
  if (auto loading = controller.getLoadingRootLayer()) loading->hideLoading();
  const std::optional<int> code = pf::TableReader::fieldAs<int>(msg.data, "code");
  if (code == NetCode::OK) {
    arenaTeamEntered(pf::TableReader::fieldOr(msg.data, "invite", false));
  } else if (code == NetCode::ARENA::FULL_PLAYER) {
    controller.addToast("这个队伍已经满人了", ToastRootLayer::kDefaultDuration);
  } else if (code == NetCode::ARENA::TEAM_NOT_EXISTS) {
    controller.addToast("这个队伍已经解散了”", ToastRootLayer::kDefaultDuration);
  } else if (code == NetCode::ARENA::TEAM_PLAYING) {
    if (auto toasts = controller.getToastRootLayer()) {
      // The same code gets a different toast on the team screen than on other screens.
      toasts->addToastByConfigId(controller.getClassName() == "ArenaTeamController"
                                     ? ToastId::kDidPlayerStartGame
                                     : ToastId::kDidPlayerStartArenaMatch);
    }
  } else if (code == NetCode::ARENA::TEAM_CNT_LIMIT) {
    controller.addToast("队伍创建失败!", ToastRootLayer::kDefaultDuration);
  }
}

// The order of the checks matters: a running arena wins over the profile and gold checks, which
// apply only on the way to the team lobby.
void ArenaTeamComponent::arenaTeamEntered(bool invite) {
  ControllerBase& controller = getController();
  const std::string& className = controller.getClassName();
  auto arena = gMgr().getArenaManager();
  const std::optional<int> roomId = arena->getSelectedRoomId();
  const RoomData* room = roomId ? gMgr().getRoomManager()->getRoomWithRoomId(*roomId) : nullptr;
  if (arena->getTeamStatus() == kArenaing) {
    gMgr().getGameArenaManager()->setIsShowGroupInfo(false);
    if (!room) return;
    // When the arena table is already up, entering is skipped and only the restore request below
    // is scheduled.
    if (className != "GameArenaController") {
      gMgr().getGameArenaManager()->enterRoomWithData(room, false);
      controller.enterTable(room->getModeType(), false);
    }
    // The table is asked for again once the screen that shows it is up.
    pf::Director::getInstance().getScheduler().scheduleOnce(
        [] {
          // The id and the screen are looked up when the timer fires, since enterTable may have
          // replaced the controller by then; hence the lambda captures nothing.
          const pf::Table& uid = VKData().value(kUid, pf::Table());
          gMgr().getSeatManager()->requestRestore(uid.is_number_integer() ? uid.get<int>() : 0);
          ControllerBasePtr shown = currentController();
          if (shown && shown->getLoadingRootLayer()) shown->getLoadingRootLayer()->showRestoreLoading();
        },
        kArenaRestoreDelay);
    return;
  }
  // A player already on the team screen stays there, unless an invitation brought him in, in which
  // case the scene is entered again.
  if (className == "ArenaTeamController" && !invite) return;
  const auto& user = gMgr().getUserManager()->getUserData();
  if (!user) {
    if (className != "HomeController") enter("HomeScene");
    return;
  }
  const std::optional<std::int64_t> gold = gMgr().getUserManager()->getGold();
  // Gold equal to the base is enough: with a base of 1000, 1000 passes and 999 leaves the team.
  // The check is skipped when the room or the gold is unknown.
  if (room && gold && *gold < room->getBase()) {
    arena->requestArenaLeaveTeam();
    if (className != "ArenaHomeController") enter("ArenaHomeScene");
    return;
  }
  enter("ArenaTeamScene");
}

// This only asks to enter; moving the player is left to handleArenaEnterTeam.
void ArenaTeamComponent::handleIsAtGameArenaing(const BusPayload&) {
  gMgr().getArenaManager()->requestArenaEnterTeam();
}

}  // namespace mj
