/*
 * Keeps the arena team lobby in step with the arena manager: clicks turn into requests to the
 * manager, and bus messages make the views refill from the manager's state rather than from the
 * payload. Partial refreshes cover the match status, the members and the invite list, while
 * reloadView hands over the whole picture. The match push and a team status of playing both end in
 * enterArenaTable, which leaves for the table once. When the team is dissolved its data is cleared
 * first, and the arena home follows after a short delay.
 */
#include "ui/controllers/ArenaTeamController.h"

#include <cstdio>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/configs/ToastIdConfig.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/friend/FriendManager.h"
#include "services/models/room/RoomManager.h"
#include "services/network/NetCode.h"
#include "table/games/gameArena/GameArenaManager.h"
#include "ui/uikit/AppContext.h"
#include "ui/views/arena/ArenaAlertOpeners.h"
#include "ui/views/arena/team/ArenaTeamInviteListView.h"
#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"

namespace mj {
namespace {

std::shared_ptr<ArenaManager> arena() { return gMgr().getArenaManager(); }

}  // namespace

void ArenaTeamController::ctor(const pf::Table& params) {
  ControllerBase::ctor(params);
  setEnableAutoLogin(true);
}

std::shared_ptr<ArenaTeamRootLayer> ArenaTeamController::getArenaTeamRootLayer() const {
  return std::dynamic_pointer_cast<ArenaTeamRootLayer>(getSceneRootLayer());
}

void ArenaTeamController::initSceneRootLayer(const pf::Table& params) {
  // The layer receives its target while it is being created, and it must be set before reloadView,
  // which does nothing when it cannot find the layer.
  auto root = LayerBase::create<ArenaTeamRootLayer>(params, std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  addChild(root, kSceneRootZ);
  setSceneRootLayer(root);
  reloadView();
}

void ArenaTeamController::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  updateTeamMembers();
  updateInviteList();
  // reloadView does not apply the match status, so a team that is already playing when the screen
  // opens is taken to its table from here.
  switchMatchStatus();
  if (auto loading = getLoadingRootLayer()) loading->hideLoading();
}

void ArenaTeamController::initEventListener() {
  ControllerBase::initEventListener();
  using Handler = void (ArenaTeamController::*)(const BusPayload&);
  // Messages whose handling needs the payload or more than a plain refresh; the simple ones are
  // registered below with small lambdas.
  const std::pair<const char*, Handler> handlers[] = {
      {"responseArenaEnterTeam", &ArenaTeamController::handleArenaEnterTeam},
      {"responseArenaInviteTeam", &ArenaTeamController::handleInviteTeam},
      {"onPublishArenaLeaveTeam", &ArenaTeamController::handleLeaveTeam},
      {"onPublishArenaMatchGroupSucceed", &ArenaTeamController::handleMatchSucceed},
      {"onPublishArenaDealInviteTeam", &ArenaTeamController::handleDealInviteTeam},
      {"onPublishArenaSendTeamMessage", &ArenaTeamController::handleTeamMessage},
      {"responseRestore", &ArenaTeamController::handleRestore},
  };
  for (const auto& [name, handler] : handlers) {
    // The init-capture copies the member pointer into the lambda: a structured binding cannot be
    // captured by its plain name in C++17, and the array is gone by the time a message arrives.
    regMsg(this, [this, handler = handler](const std::string&, const BusPayload& msg) { (this->*handler)(msg); }, name);
  }
  // Start, cancel and failure share one refresh, because switchMatchStatus reads the status from
  // the manager's team data and needs nothing from the payload.
  for (const char* name : {"responseArenaStartMatchGroup", "onPublishArenaStartMatchGroup", "responseArenaCancelMatchGroup",
                           "onPublishArenaCancelMatchGroup", "onPublishArenaMatchGroupFail"}) {
    regMsg(this, [this](const std::string&, const BusPayload&) { switchMatchStatus(); }, name);
  }
  regMsg(
      this,
      [this](const std::string&, const BusPayload&) {
        updateTeamMembers();
        updateInviteList();
      },
      "onPublishArenaEnterTeam");
  regMsg(this, [this](const std::string&, const BusPayload&) { updateInviteList(); }, "onPublishFriendStatus");
  regMsg(this, [this](const std::string&, const BusPayload&) { updateTeamMembers(); }, "changeMemberStatus");
  regMsg(this, [this](const std::string&, const BusPayload&) { reloadView(); }, "onPublishFriendDelete");
}

void ArenaTeamController::backOnClicked() {
  auto alerts = getAlertRootLayer();
  if (!alerts) return;
  // Back does not leave the lobby by itself; it opens one of two dialogs, depending on whether the
  // team is matching.
  if (arena()->getTeamStatus() == kMatching) ArenaAlertOpeners(*alerts).showArenaMatchingLeaveTeamAlert();
  else ArenaAlertOpeners(*alerts).showArenaLeaveTeamAlert();
}

void ArenaTeamController::reloadView() {
  auto root = getArenaTeamRootLayer();
  if (!root) return;
  ArenaTeamViewInfo info;
  // Without a selected room the view still receives an object, an empty one, and not a null table.
  info.selectedRoomConfig = arena()->getSelectedArenaRoomConfig().value_or(pf::Table::object());
  info.arenaTeamData = arena()->getArenaTeamData();
  info.onlineCount = arena()->getInviteListOnlineCount();
  info.inviteList = arena()->getInviteList();
  // Counted from the list already stored in info, so size and list agree.
  info.inviteListSize = static_cast<int>(info.inviteList.size());
  root->reloadView(info);
}

void ArenaTeamController::switchMatchStatus() {
  const ArenaTeamDataPtr team = arena()->getArenaTeamData();
  auto root = getArenaTeamRootLayer();
  if (!team || !root) return;
  // The node gets the start time before the status, so the time is in place when the display
  // switches.
  root->getTeamNode()->setStartMacthTime(team->getMatchTime());
  root->getTeamNode()->switchMatchStatus(team->getStatus());
  // Any status refresh can therefore leave the lobby; enterArenaTable itself keeps repeated
  // refreshes from entering twice.
  if (team->getStatus() == kArenaing) enterArenaTable(team->getRoomId());
}

void ArenaTeamController::updateTeamMembers() {
  const ArenaTeamDataPtr team = arena()->getArenaTeamData();
  auto root = getArenaTeamRootLayer();
  if (team && root) root->getTeamNode()->updateTeamMember(&team->getMembersData());
}

void ArenaTeamController::updateInviteList() {
  auto root = getArenaTeamRootLayer();
  if (!root) return;
  auto list = arena()->getInviteList();
  // The size is taken in a step of its own: the order in which arguments are evaluated is not
  // fixed, so asking for it beside std::move(list) could count a list already emptied.
  const int size = static_cast<int>(list.size());
  root->getTeamInviteNode()->reloadView(arena()->getInviteListOnlineCount(), size, std::move(list));
}

void ArenaTeamController::arenaTeamNodeDidClickedMatch(ArenaTeamNode&, VKButton&) {
  if (arena()->isCanMatch()) arena()->requestArenaStartMatchGroup();
  else addToast(kNotReadyText, ToastRootLayer::kDefaultDuration);
}

void ArenaTeamController::arenaTeamNodeDidClickedCancelMatch(ArenaTeamNode&, VKButton&) {
  arena()->requestArenaCancelMatchGroup();
}

void ArenaTeamController::arenaTeamInviteListCellDidClickedInvite(ArenaTeamInviteListView&, ArenaTeamInviteCell& cell) {
  // Two members and no matching let the invite through, and a third member blocks it. Without team
  // data both checks are skipped and the invite goes out.
  if (const ArenaTeamDataPtr team = arena()->getArenaTeamData()) {
    // A full team says so even while it matches.
    if (team->getMembersData().size() >= kTeamMaxCount) {
      addToast(kTeamFullText, ToastRootLayer::kDefaultDuration);
      return;
    }
    if (team->getStatus() == kMatching) {
      addToast(kMatchingText, ToastRootLayer::kDefaultDuration);
      return;
    }
  }
  const FriendDataPtr invited = cell.getData();
  if (!invited) return;
  // The cell changes at once, without waiting for the answer; the result toast comes later from
  // handleInviteTeam.
  cell.setInviteing();
  arena()->requestArenaInviteTeam(invited->getUid());
}

void ArenaTeamController::arenaTeamChatNodeDidClickedSendMessage(ArenaTeamChatNode& node, VKButton&) {
  const std::string text = node.getSendText();
  if (text.empty()) {
    if (auto toasts = getToastRootLayer()) toasts->addToastByConfigId(ToastId::kNotSendEmptyMsg);
    return;
  }
  // The chat view is not touched here; it is updated when the team message push reaches
  // handleTeamMessage.
  arena()->requestArenaSendTeamMessage(text);
}

void ArenaTeamController::handleArenaEnterTeam(const BusPayload& msg) {
  // The shared answer handling (toasts, scene changes) has run before this handler.
  updateTeamMembers();
  updateInviteList();
  // An answer marked as an invite leaves the match status alone. A missing mark reads as false, so
  // the status is applied and a playing team goes on to its table.
  if (!pf::TableReader::fieldOr(msg.data, "invite", false)) switchMatchStatus();
}

void ArenaTeamController::handleInviteTeam(const BusPayload& msg) {
  // Kept optional so that an answer without a code equals neither constant below and ends in the
  // general failure text.
  const std::optional<int> code = pf::TableReader::fieldAs<int>(msg.data, "code");
  if (code == NetCode::OK) {
    if (auto toasts = getToastRootLayer()) toasts->addToastByConfigId(ToastId::kDidInviteSucc);
  } else {
    addToast(code == NetCode::SEAT::ALREADY_ENTER ? kInvitePlayingText : kInviteFailedText, ToastRootLayer::kDefaultDuration);
  }
}

void ArenaTeamController::handleLeaveTeam(const BusPayload& msg) {
  const pf::Table& data = pf::TableReader::field(msg.data, "data");
  const std::optional<int> uid = pf::TableReader::fieldAs<int>(data, "uid");
  // Without a uid nothing is refreshed. A member who is not among the player's friends leaves
  // without a toast, but both lists are still updated.
  if (!uid) return;
  if (const FriendDataPtr left = gMgr().getFriendManager()->getFriendDataByUid(*uid)) {
    char text[256];
    // Writes at most 255 bytes and the closing zero, so a very long nickname shortens the toast
    // text.
    std::snprintf(text, sizeof text, kLeftTeamFormat, left->getNickname().c_str());
    addToast(text, ToastRootLayer::kDefaultDuration);
  }
  updateTeamMembers();
  updateInviteList();
}

void ArenaTeamController::handleMatchSucceed(const BusPayload& msg) {
  const std::optional<int> roomId = pf::TableReader::fieldAs<int>(pf::TableReader::field(msg.data, "data"), "roomId");
  if (roomId) enterArenaTable(*roomId);
}

void ArenaTeamController::handleDealInviteTeam(const BusPayload& msg) {
  // Only a refusal, or an answer without a result, refreshes the list here; an entry into the team
  // has its own message, which updates members and list together.
  if (!pf::TableReader::fieldOr(pf::TableReader::field(msg.data, "data"), "result", false)) updateInviteList();
}

void ArenaTeamController::handleTeamMessage(const BusPayload&) {
  if (auto root = getArenaTeamRootLayer()) root->updateTeamMessage(arena()->getTeamMessage());
}

void ArenaTeamController::handleRestore(const BusPayload&) {
  // Cleared before the scene changes, because the arena home looks at the manager's team data to
  // decide whether a click on a room leads back to a team.
  arena()->clearTeamData();
  addToast(kDissolvedText, ToastRootLayer::kDefaultDuration);
  // The delay of 1 second leaves the toast readable. The callback captures nothing and asks for
  // the application only when it fires, as there may be none by then.
  runAction(pf::Sequence::create({pf::DelayTime::create(kRestoreHomeDelay), pf::CallFunc::create([] {
                                    if (AppContext* application = app()) application->enterScene("ArenaHomeScene");
                                  })}));
}

void ArenaTeamController::enterArenaTable(int roomId) {
  // The match push and the playing status of the start answer both lead here: the table is entered
  // once, and its team-formed mark is not set again for the scene after it.
  if (getWillEnterTable()) return;
  const RoomData* room = gMgr().getRoomManager()->getRoomWithRoomId(roomId);
  // An unknown room keeps the player in the lobby, and this comes before the team-formed mark is
  // set, so no mark is left behind.
  if (!room) return;
  gMgr().getGameArenaManager()->setIsShowGroupInfo(true);
  // The game manager is given the room before enterTable starts the change, which itself receives
  // only the mode type.
  gMgr().getGameArenaManager()->enterRoomWithData(room, false);
  enterTable(room->getModeType(), false);
}

}  // namespace mj
