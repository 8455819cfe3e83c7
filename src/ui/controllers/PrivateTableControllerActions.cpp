// What the player does at the private table: leaving, inviting and seating players, the room's
// player list and player cards, continuing, pausing and ending a series, settings, standings and
// hearts. The controller checks, asks a manager to send the request and opens dialogs; the room's
// answers and pushes redraw the desk.
#include "ui/controllers/PrivateTableController.h"

#include "platform/base/TableReader.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/models/private/PrivateRoundNumberConfig.h"
#include "services/models/st/STManager.h"
#include "services/utils/NodeHelpers.h"
#include "table/games/gamePrivate/CardFriendManager.h"
#include "table/games/gamePrivate/PrivateHallManager.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "ui/views/private/PrivateAlertRootLayer.h"
#include "ui/views/private/PrivateShareLink.h"
#include "ui/views/private/table/PrivateCardFriendCell.h"
#include "ui/views/private/table/PrivateTableUiLayer.h"

namespace mj {

namespace {

using pf::TableReader;

constexpr int kSeatAnywhere = 0;
// Desk positions as the requests carry them, unlike the screen directions that changeSeatToDesk
// translates.
constexpr int kHostPosition = 1;
constexpr int kSeatTag = PrivatePlayerInfoAlertLayer::kSeatTag;
constexpr int kOffSeatTag = PrivatePlayerInfoAlertLayer::kOffSeatTag;
constexpr int kInviteTag = PrivatePlayerInfoAlertLayer::kInviteTag;

// The shown desk status is an optional int, so the enum must become an int to be compared with it.
// An empty status equals no value and makes such a comparison false.
int wire(PrivateRoomStatus status) { return static_cast<int>(status); }

void statPlayerInfo(const char* action) {
  // Statistics are optional: without a manager the click is simply not counted.
  if (STManager* statistics = gVKSTMgr()) statistics->stLEPrivatePlayerInfoClicked(action);
}

void statMenu(const char* menu) {
  if (STManager* statistics = gVKSTMgr()) statistics->stLEPrivateMenuClicked(menu);
}

// The player a card shows; 0 for a dialog that is no player card.
int cardUid(const AlertLayerBase& card) {
  const auto* info = dynamic_cast<const PrivatePlayerInfoAlertLayer*>(&card);
  return info ? static_cast<int>(info->getUid()) : 0;
}

}  // namespace

bool PrivateTableController::isSeriesRunning() const {
  // Tests the status the desk shows, not the manager's. While re-entering (-1) or with no status
  // the answer is false, so the seat and delete checks below let the request through.
  return roomStatus_ == wire(PrivateRoomStatus::kPlay) || roomStatus_ == wire(PrivateRoomStatus::kPause) ||
         roomStatus_ == wire(PrivateRoomStatus::kRoundOver);
}

// ---- leaving ----

void PrivateTableController::backOnClicked() { exitScene(); }

void PrivateTableController::exitScene() {
  // Pause is left out here, unlike in isSeriesRunning: a seated player may leave a paused series
  // without the warning.
  const bool playing = roomStatus_ == wire(PrivateRoomStatus::kPlay) || roomStatus_ == wire(PrivateRoomStatus::kRoundOver);
  if (playing && !getPrivateManager()->isWatch(selfUid())) {
    // Its confirm button leaves through doRequestExitRoom.
    if (const auto alerts = getPrivateAlertRootLayer()) alerts->showPauseWarningAlertLayer();
    // Returns even if the alert layer is missing, so a seated player in a running game never
    // leaves without having confirmed.
    return;
  }
  doRequestExitRoom();
}

// ---- inviting ----

pf::Table PrivateTableController::inviteListParams(int direction) const {
  pf::Table list = pf::Table::array();
  // Without an invitable list the dialog still gets an empty array, so the key is there in either
  // case.
  if (const auto invitable = getPrivateManager()->getInvitedList()) {
    for (const auto& candidate : *invitable) list.push_back(candidate->totable());
  }
  return {{"cardFriendList", list}, {"direction", direction}};
}

void PrivateTableController::onInviteDidClicked(PrivateTableRootLayer&) {
  // The direction travels with the dialog and comes back through inviteListViewInvitedOnClicked,
  // where inviteFriend turns it into a desk position.
  if (const auto alerts = getPrivateAlertRootLayer()) alerts->showInviteListViewAlertLayer(inviteListParams(0));
}

void PrivateTableController::inviteFriend(int direction, int uid, bool enabled) {
  const auto rooms = getPrivateManager();
  int position = rooms->changeSeatToDesk(direction);
  // The host's own place leaves the seat to the server.
  if (position == kHostPosition) position = kSeatAnywhere;
  // A locked row ends here, before a request, the success toast or the statistics.
  if (!enabled) return toast("您的操作太频繁");
  // Someone already in the room is moved to the seat; anyone else has to be invited into the room
  // first, with the seat as a wish.
  if (rooms->getPlayerData(uid)) {
    rooms->requestSetPlayerPosition(uid, position);
  } else {
    rooms->requestCardFriendEnterRoom(uid, position);
  }
  toast("您的邀请已发送");
  if (STManager* statistics = gVKSTMgr()) statistics->stLEPrivateInvitFriend(uid);
}

void PrivateTableController::inviteListViewInvitedOnClicked(InviteListViewAlertLayer& dialog, InviteListViewCell& cell) {
  inviteFriend(dialog.getDirection(), static_cast<int>(cell.getUid()), cell.getEnabled());
}

void PrivateTableController::privateTableWXShareClicked(InviteListViewAlertLayer&) { shareRoom(true); }

void PrivateTableController::privateTableQQShareClicked(InviteListViewAlertLayer&) { shareRoom(false); }

void PrivateTableController::shareRoom(bool wechat) {
  // The share call returns a text only when it refuses, and that text is shown as it is.
  if (const auto refusal = sharePrivateRoom(wechat)) toast(*refusal);
}

// ---- seats and player cards ----

void PrivateTableController::onOffDeskOnClicked(PrivateTableRootLayer&) {
  // Leaving the desk is a change of position to the onlookers' place, so the player stays in the
  // room.
  getPrivateManager()->requestSetPlayerPosition(selfUid(), PrivatePlayerData::kWatchPosition);
}

void PrivateTableController::playerInfoInviteOnClicked(AlertLayerBase& card, int buttonTag) {
  const auto rooms = getPrivateManager();
  const int uid = cardUid(card);
  if (buttonTag == kSeatTag || buttonTag == kOffSeatTag) {
    // The refusal returns before the close at the end, so the card stays open and the player can
    // still use its other buttons.
    if (isSeriesRunning()) return toast("牌局进行中，不能请牌友上/下桌");
    const bool up = buttonTag == kSeatTag;
    // Seating someone from a card names no particular seat: position 0 leaves the choice to the
    // server.
    rooms->requestSetPlayerPosition(uid, up ? kSeatAnywhere : PrivatePlayerData::kWatchPosition);
    statPlayerInfo(up ? "请上桌" : "请下桌");
  } else if (buttonTag == kInviteTag) {
    rooms->requestCardFriendEnterRoom(uid, kSeatAnywhere);
    statPlayerInfo("邀请");
  }
  // Reached after a request and also for a tag that matches no branch, which just closes the card.
  card.close();
}

void PrivateTableController::playerInfoCardFriendOnClicked(AlertLayerBase& card, int buttonTag) {
  const auto friends = gMgr().getCardFriendManager();
  const int uid = cardUid(card);
  if (buttonTag == PrivatePlayerInfoAlertLayer::kFriendDeleteTag) {
    // Only deletion is barred while a series runs, and the card then stays open; adding a friend
    // is possible at any time.
    if (isSeriesRunning()) return toast("牌局进行中，不能删除牌友");
    friends->requestDeleteCardFriend(uid);
    statPlayerInfo("删除牌友");
  } else if (buttonTag == PrivatePlayerInfoAlertLayer::kFriendAddTag) {
    friends->requestApplyCardFriend(uid, "", 0);
    statPlayerInfo("加为牌友");
    if (STManager* statistics = gVKSTMgr()) statistics->stLEApplyCardFriend(uid);
  }
  card.close();
}

// The card stays open; the silence push changes its button.
void PrivateTableController::playerInfoClickedMirco(AlertLayerBase& card) {
  const auto* info = dynamic_cast<const PrivatePlayerInfoAlertLayer*>(&card);
  if (!info) return;
  // Read once, so that the request and the statistics describe the same switch: a silenced player
  // gives a request with false and is counted as released.
  const bool silenced = info->getSilence();
  getPrivateManager()->requestMakeSilence(static_cast<int>(info->getUid()), !silenced);
  statPlayerInfo(silenced ? "解除禁言" : "禁言");
}

// ---- the room player list ----

void PrivateTableController::roomPlayerInfoOnClicked(pf::Node&) {
  const auto ui = getPrivateUiLayer();
  if (!ui) return;
  // Must come before the reload below, which skips a list that has no parent yet.
  ui->showRoomPlayerInfoListView();
  // Hidden while the list is open; roomPlayerInfoOnClickedClose brings it back.
  if (const auto& button = ui->getRoomInfoButton()) button->setVisible(false);
  reloadCardFriendListView();
  statMenu("房间");
}

void PrivateTableController::roomPlayerInfoOnClickedClose(PrivateRoomPlayerInfoListView&) {
  // A player card opened from a row goes together with the list it belongs to.
  if (const auto alerts = getAlertRootLayer()) alerts->removeAlertLayerWithId(AlertId::kPrivatePlayerInfo);
  NodeHelpers::performWithDelay(*this, [this] {
    // The layer is looked up again when the delay ends instead of being captured, since it may
    // have gone in the meantime.
    const auto ui = getPrivateUiLayer();
    if (ui && ui->getRoomInfoButton()) ui->getRoomInfoButton()->setVisible(true);
  }, kRoomInfoButtonDelay);
}

void PrivateTableController::listViewHeadNodeOnClicked(PrivateCardFriendCell& cell) {
  const auto& player = cell.getData();
  const auto alerts = getPrivateAlertRootLayer();
  if (!player || !alerts) return;
  const auto rooms = getPrivateManager();
  const auto friends = gMgr().getCardFriendManager();
  const int uid = static_cast<int>(player->getUid());
  // Null when the manager has no record of this player; the card then shows him as offline and not
  // silenced.
  const auto record = rooms->getPlayerData(uid);
  // Tapping a second head replaces the open card instead of stacking another on top.
  alerts->removeAlertLayerWithId(AlertId::kPrivatePlayerInfo);
  // The row supplies the player's own data, while role, seat, friendship and online state are
  // asked from the managers at the moment of the tap. "isMicro" carries the silence state.
  alerts->showPlayerInfoAlertLayer({{"isHall", false},
                                    {"isHorn", true},
                                    {"isHost", rooms->isHost()},
                                    {"isMicro", record && record->getSilence()},
                                    {"uid", uid},
                                    {"isInDesk", rooms->isInDesk(uid)},
                                    {"isWatch", rooms->isWatch(uid)},
                                    {"isInvite", friends->isInvite(uid)},
                                    {"data", player->totable()},
                                    {"isOnline", record && record->getOnline()},
                                    {"isFriend", friends->isFriend(uid)},
                                    {"isSelf", uid == selfUid()}});
}

// ---- continuing, pausing and ending ----

void PrivateTableController::turnContinueOnClicked(VKButton& button) {
  // A failed check has already opened its own dialog, so nothing more is said here and the button
  // stays for another try.
  if (!checkTurnContinueGoldPasses()) return;
  // Hidden only once the request went out; otherwise the player would be left without a way to get
  // ready.
  if (getPrivateManager()->requestReady().ok) button.setVisible(false);
}

// Resuming a paused series uses the same ready request as going on to the next game.
void PrivateTableController::pauseLayerContinueOnClicked(PrivateTableRootLayer&) { getPrivateManager()->requestReady(); }

void PrivateTableController::pauseLayerFinishOnClicked(PrivateTableRootLayer&) { getPrivateManager()->requestFinishTurn(); }

// ---- settings, standings and hearts ----

void PrivateTableController::gameSettingOnClicked(PrivateTableMoreMenu&) { getPrivateManager()->requestDefaultSettingInfo(); }

void PrivateTableController::onCurRecordOnClicked(pf::Node&) {
  statMenu("战况");
  const auto rooms = getPrivateManager();
  const auto filled = [](const pf::Table& table) { return table.is_object() && !table.empty(); };
  // Both tables must have content: the current game's info alone, or the record detail alone, ends
  // in the toast.
  if (!filled(rooms->getCurGameInfo()) || !filled(rooms->getGameRecordDetail())) return toast("还没有可以查看的牌局战况");
  showCurrentRecord();
}

// Only asks; the new count arrives as the heart info answer, which handleResponseHeartInfo is
// registered for.
void PrivateTableController::heartCallback(PrivateTableRootLayer&) { gMgr().getPrivateHallManager()->requestHeartInfo(); }

void PrivateTableController::profileDidClickedAddHeart(pf::Node& sender) {
  // The base version takes a NodeBase, so a sender of another node type is ignored.
  if (auto* counter = dynamic_cast<NodeBase*>(&sender)) GameControllerBase::profileDidClickedAddHeart(*counter);
}

// The dialog closes when the gold push arrives.
void PrivateTableController::goldAlertDidClickedSettle(AlertLayerBase&) {
  // The amount is stored before the request goes out, while the record still holds the debt.
  paybackOwe_ = getPrivateManager()->getOwe(selfUid());
  gMgr().getPrivateHallManager()->requestPayback();
}

// ---- the round setup ----

void PrivateTableController::showGameSettingAlertLayer() {
  const auto rooms = getPrivateManager();
  pf::Table values = rooms->getSettingGameInfo();
  // Keys can only be set on an object, so settings that are missing or of another kind start from
  // an empty one.
  if (!values.is_object()) values = pf::Table::object();
  values["playCost"] = rooms->getPlayCostConfig();
  pf::Table rounds = pf::Table::array();
  for (const auto& option : rooms->getRoundNumberConfig()) {
    // Empty entries are skipped, which can make the list shorter than the config. An option with
    // id 2 and num 8 becomes {"id": 2, "num": 8}.
    if (option) rounds.push_back({{"id", option->getId()}, {"num", option->getNum()}});
  }
  values["roundNumberConfig"] = rounds;
  if (const auto alerts = getPrivateAlertRootLayer()) alerts->showGameSettingAlertLayer(values);
}

void PrivateTableController::onTurnStartOnClicked(PrivateTableRootLayer&) {
  showGameSettingAlertLayer();
  const auto ui = getPrivateUiLayer();
  // The start button gives way to the setup dialog just opened.
  if (ui && ui->getTurnStartButton()) ui->getTurnStartButton()->setVisible(false);
}

}  // namespace mj
