// The room's pushes and answers at the private table. By the time an event arrives the manager has
// updated the room model; the handlers redraw the desk, the onlooker strip and the room list, and
// show toasts and dialogs.
#include "ui/controllers/PrivateTableController.h"

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/models/chat/ChatData.h"
#include "services/models/st/STManager.h"
#include "services/network/NetCode.h"
#include "table/games/gamePrivate/CardFriendManager.h"
#include "table/games/gamePrivate/PrivateHallManager.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "ui/uikit/AppContext.h"
#include "ui/views/private/GameSettingConfirmAlertLayer.h"
#include "ui/views/private/PrivateAlertRootLayer.h"
#include "ui/views/private/PrivateRoomAlertOpeners.h"
#include "ui/views/game/chat/ChatBoxNode.h"
#include "ui/views/private/table/PrivatePauseLayer.h"
#include "ui/views/private/table/PrivatePlayerInfoAlertLayer.h"
#include "ui/views/private/table/PrivateRoomPlayerInfoListView.h"
#include "ui/views/private/table/PrivateTableRootLayer.h"
#include "ui/views/private/table/PrivateTableUiLayer.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

using pf::TableReader;

// Hands back a reference, not a table of the caller's own, so the result is for use only while msg
// is alive.
const pf::Table& dataOf(const BusPayload& msg) { return TableReader::field(msg.data, "data"); }
// An answer without a code yields no value, which differs from NetCode::OK, so the handlers treat
// it as a failure.
std::optional<int> codeOf(const BusPayload& msg) { return TableReader::fieldAs<int>(msg.data, "code"); }
std::optional<int> intOf(const pf::Table& data, const char* key) { return TableReader::fieldAs<int>(data, key); }

// The text with its one "%s" (or each of them) replaced by the name, as typed.
std::string withName(std::string text, const std::string& name) {
  // The search goes on behind the inserted name, so a "%s" typed inside a nickname is left alone.
  // With the name "a%s" and a mark at position 0, the next search starts at 3. Starting again from
  // the front would find the name's own mark each time and never end.
  for (auto at = text.find("%s"); at != std::string::npos; at = text.find("%s", at + name.size())) text.replace(at, 2, name);
  return text;
}

int wire(PrivateRoomStatus status) { return static_cast<int>(status); }

}  // namespace

// ---- re-entry ----

void PrivateTableController::handleLoginSuccess(const BusPayload& msg) {
  GameControllerBase::handleLoginSuccess(msg);
  if (codeOf(msg) != NetCode::OK) return;
  const auto rooms = getPrivateManager();
  // The room is entered again through its host's id. The answer comes to
  // handleOnResponseEnterRoom, which draws the desk.
  rooms->requestEnterRoom(rooms->getHostId(), 0, 0);
  // Remembered until the desk is drawn: playStatusDeskUi turns it into a restore request, while
  // the waiting, setting and confirming desks drop it.
  rooms->setRestroe(true);
  // Assigned directly instead of through changeState, so the old desk stays on screen until the
  // enter answer arrives.
  roomStatus_ = kReentering;
}

void PrivateTableController::handleError(const BusPayload&) {
  // Forgetting the status makes the next known one count as a change, even if the room is still
  // where it was before the error.
  roomStatus_ = kReentering;
  closeAllDialogs();
}

void PrivateTableController::handleOnResponseEnterRoom(const BusPayload& msg) {
  if (codeOf(msg) != NetCode::OK) return;
  toast("进入房间");
  reloadCardFriendListView();
  reloadRoom();
  // Drops the stored status first. If the desk stood at kPlay and the answer says kPlay again, the
  // second call alone would return early and the desk would not be redrawn. An answer without a
  // status leaves the desk cleared.
  changeState(kReentering);
  const auto status = intOf(TableReader::field(dataOf(msg), "room"), "status");
  changeState(status.value_or(kReentering));
  refreshWatchStrip();
}

// ---- entering and leaving players ----

void PrivateTableController::handlePublishPrivateEnterRoom(const BusPayload& msg) {
  const pf::Table& data = dataOf(msg);
  // The own entry is drawn by the enter answer.
  if (intOf(data, "fromuid") == selfUid()) return;
  const auto rooms = getPrivateManager();
  // The status comes from the room model, not from the push. When it equals roomStatus_, which is
  // the case if only a player came in, nothing is redrawn.
  changeState(rooms->getRoomStatus() ? wire(*rooms->getRoomStatus()) : kReentering);
  const pf::Table& player = TableReader::field(data, "player");
  const int uid = intOf(player, "uid").value_or(0);
  addWatchNode(uid);
  if (const auto alerts = getAlertRootLayer()) {
    // Looks for the exit notice opened when this same player left during a pause; his return makes
    // it pointless. Its user data holds the uid put there by handlePublishPrivateExitRoom.
    for (const auto& alert : alerts->getAlertArr()) {
      // The pointer form of any_cast gives null for data of another type instead of throwing, so
      // alerts that carry something else, or nothing, are passed over.
      const auto* noticeUid = std::any_cast<int>(&alert->getUserData());
      if (alert->getId() != AlertId::kPrivateExitRoomNotice || !noticeUid || *noticeUid != intOf(data, "fromuid")) continue;
      alert->close();
      // Leaves the loop straight after closing, because closing an alert may change the list being
      // walked.
      break;
    }
  }
  toast(TableReader::fieldOr(player, "nickname", std::string()) + "进入房间");
  rooms->changeDeskToSeat();
  // Positions below kWatchPosition are seats. Only a newcomer who takes one changes the table; a
  // missing position counts as watching and needs no reload.
  if (intOf(player, "position").value_or(PrivatePlayerData::kWatchPosition) < PrivatePlayerData::kWatchPosition) reloadData();
  reloadCardFriendListView();
  reloadInviteListView();
}

void PrivateTableController::handlePublishPrivateExitRoom(const BusPayload& msg) {
  const pf::Table& data = dataOf(msg);
  const auto status = intOf(data, "roomstatus");
  changeState(status.value_or(kReentering));
  reloadInviteListView();
  const auto rooms = getPrivateManager();
  // The leaver is read from the place the manager keeps for him, not looked up among the room's
  // players. Without him the handler stops here, after the state and the invite list have been
  // refreshed.
  const auto leaver = rooms->getExitPlayerData();
  if (!leaver) return;
  // During a pause a seated player who leaves is only marked as absent and a notice is opened for
  // him. In any other status, or if he was just watching, a toast is enough.
  if (status == wire(PrivateRoomStatus::kPause) && leaver->getPosition() != PrivatePlayerData::kWatchPosition) {
    leaver->setAtroom(false);
    const auto alerts = getPrivateAlertRootLayer();
    if (const auto notice = alerts ? alerts->showExitNoticeAlertLayer(leaver->getNickname()) : nullptr) {
      // The uid lets handlePublishPrivateEnterRoom find and close exactly this notice when the
      // player comes back.
      notice->setUserData(leaver->getUid());
    }
  } else {
    toast(leaver->getNickname() + "离开了房间");
  }
  removeWatchNode(intOf(data, "fromuid").value_or(0));
  reloadCardFriendListView();
  reloadRoom();
}

void PrivateTableController::handleOnPublishPauseGame(const BusPayload&) {
  const auto rooms = getPrivateManager();
  // Somebody leaving is announced according to the viewer: an onlooker gets a toast, a player at
  // the desk the pause warning. Without a leaver the seats are just reloaded.
  if (const auto& leaver = rooms->getExitPlayerData()) {
    if (rooms->isWatch()) {
      toast(leaver->getNickname() + "离开了房间");
    } else if (const auto alerts = getPrivateAlertRootLayer()) {
      alerts->showPauseWarningAlertLayer();
    }
  }
  reloadData();
}

void PrivateTableController::handleOnPublishPrivateKickOut(const BusPayload& msg) {
  const auto touid = intOf(dataOf(msg), "touid");
  const auto player = touid ? getPrivateManager()->getPlayerData(*touid) : nullptr;
  if (!player) return;
  // Stored in the hall manager before the scene changes, because that manager outlives the table
  // and the hall can read it there.
  gMgr().getPrivateHallManager()->setKickHostData(player->totable());
  if (AppContext* application = app()) application->enterScene("PrivateHallScene");
}

// ---- seats ----

void PrivateTableController::handleOnPublishPlayerPosition(const BusPayload& msg) {
  const pf::Table& data = dataOf(msg);
  const int touid = intOf(data, "touid").value_or(0);
  // Positions above kDeskSize mean the player now watches, so he joins the strip of onlookers; any
  // other position takes him off it.
  if (intOf(data, "position").value_or(0) > PrivateManager::kDeskSize) {
    addWatchNode(touid);
  } else {
    removeWatchNode(touid);
  }
  const auto rooms = getPrivateManager();
  const auto ui = getPrivateUiLayer();
  // changeState leaves the record button alone, so a move between desk and strip has to set it
  // here.
  if (ui && ui->getRecordButton()) ui->getRecordButton()->setVisible(!rooms->isWatch());
  const bool self = touid == selfUid();
  // The model already holds the new place: a player found among the onlookers has just left the
  // desk, one found at the desk has just sat down. The off-desk button is set directly because
  // changeState below returns early when the room status is unchanged.
  if (const auto onlooker = rooms->getWatchPlayerData(touid)) {
    toast(withName("请%s下桌成功", onlooker->getNickname()));
    if (self && ui && ui->getOffDeskButton()) ui->getOffDeskButton()->setVisible(false);
  } else if (const auto seated = rooms->getDeskPlayerData(touid)) {
    toast(withName("邀请%s上桌成功", seated->getNickname()));
    if (self && ui && ui->getOffDeskButton()) ui->getOffDeskButton()->setVisible(true);
  }
  reloadRoom();
  changeState(intOf(data, "roomstatus").value_or(kReentering));
  reloadCardFriendListView();
  reloadInviteListView();
}

void PrivateTableController::handleResponseSetPlayerPosition(const BusPayload& msg) {
  const pf::Table& request = TableReader::field(msg.data, "requestData");
  if (codeOf(msg) == NetCode::OK || !request.is_object()) return;
  const int touid = intOf(request, "touid").value_or(0);
  const auto rooms = getPrivateManager();
  // After a failure nobody has moved, so the lookup is the reverse of the successful case: a
  // player who was to stand up is still at the desk, and one who was to sit down is still among
  // the onlookers.
  if (intOf(request, "position") == PrivatePlayerData::kWatchPosition) {
    if (const auto seated = rooms->getDeskPlayerData(touid)) toast(withName("请%s下桌失败", seated->getNickname()));
  } else if (const auto onlooker = rooms->getWatchPlayerData(touid)) {
    toast(withName("邀请%s上桌失败", onlooker->getNickname()));
  }
}

// ---- settings ----

// A refused setting leaves the host at the setup with the start button back; a refusal for hearts
// asks for the hearts the server counts, so that the counter shows them.
void PrivateTableController::handleResponeSettingGameInfo(const BusPayload& msg) {
  const auto code = codeOf(msg);
  if (code == NetCode::OK) return changeState(wire(PrivateRoomStatus::kComfirm));
  const auto ui = getPrivateUiLayer();
  // The setup dialog closed when the request went out and roomStatus_ is still kSetting, so
  // changeState would do nothing and the button is shown directly. If the room has moved on or the
  // player is not the host, a late refusal leaves the desk alone.
  if (ui && ui->getTurnStartButton() && roomStatus_ == wire(PrivateRoomStatus::kSetting) && getPrivateManager()->isHost()) {
    ui->getTurnStartButton()->setVisible(true);
  }
  if (code == NetCode::PRIVATE::LACK_HEART) gMgr().getPrivateHallManager()->requestHeartInfo();
}

void PrivateTableController::handlePublishSettingGameInfo(const BusPayload&) { changeState(wire(PrivateRoomStatus::kComfirm)); }

void PrivateTableController::handlePublishPrivateSettingGameInfo(const BusPayload&) { reloadRoom(); }

void PrivateTableController::handlePublishDealSettingGameInfo(const BusPayload& msg) {
  reloadRoom();
  const pf::Table& data = dataOf(msg);
  // Only an explicit false counts as a refusal; an agreement, or a push without the field, just
  // refreshes the room.
  if (TableReader::fieldOr(data, "confirm", true)) return;
  const auto rooms = getPrivateManager();
  if (const auto refuser = rooms->getDeskPlayerData(intOf(data, "fromuid").value_or(0))) {
    toast(withName(rooms->isHost() ? "%s未同意牌局设定，请重新设置" : "%s未同意牌局设定", refuser->getNickname()));
  }
  // Back at the setup, the change closes the confirmations that are still open and gives the host
  // his start button again.
  changeState(wire(PrivateRoomStatus::kSetting));
}

void PrivateTableController::handleDefaultSettingInfo(const BusPayload&) {
  const auto rooms = getPrivateManager();
  // Two requests share this answer. A seated player who had no settings to confirm gets the
  // confirmation; otherwise the setup dialog is opened for the viewer's role and the hearts are
  // asked for.
  if (roomStatus_ == wire(PrivateRoomStatus::kComfirm) && !rooms->isHost()) {
    if (const auto alerts = getPrivateAlertRootLayer()) alerts->showGameSettingConfirmAlertLayer(rooms->getSettingGameInfo());
    return;
  }
  openSettingDialog(rooms->isHost());
  gMgr().getPrivateHallManager()->requestHeartInfo();
}

void PrivateTableController::handleDealSettingInfo(const BusPayload& msg) {
  // Agreeing hid the confirmation as soon as the request was sent, so a refusal for hearts needs a
  // dialog opened anew.
  if (codeOf(msg) == NetCode::PRIVATE::LACK_HEART) openSettingDialog(false);
}

// ---- game flow ----

void PrivateTableController::handlePublishPrivateStartGame(const BusPayload& msg) {
  changeState(wire(PrivateRoomStatus::kPlay));
  const pf::Table& room = TableReader::field(dataOf(msg), "room");
  const auto rooms = getPrivateManager();
  if (STManager* statistics = gVKSTMgr()) {
    statistics->stSetPrivateRoundId(TableReader::field(room, "roundId"));
    statistics->stSetPrivateRoomuid(rooms->getHostId());
    statistics->stSetPrivateGameId(TableReader::field(room, "gameId"));
  }
  if (const auto ui = getPrivateUiLayer(); ui && ui->getApplyCardTipNode()) ui->getApplyCardTipNode()->setVisible(false);
  // Round 1 opens a series: handleOnStart will play the start animation, and the record of the
  // previous series is emptied so that it cannot be shown as the current one.
  if (intOf(room, "roundId") == 1) {
    startAnimFlag_ = true;
    rooms->setGameRecordDetail(pf::Table());
  }
}

void PrivateTableController::handleResponsePrivateReady(const BusPayload& msg) {
  const auto code = codeOf(msg);
  const auto ui = getPrivateUiLayer();
  if (!ui) return;
  // Two sums can be offered. With 500 gold, no debt and a room minimum of 1000, the continue check
  // passes because gold covers the debt, so offerGoldForNextGame asks for 1000. If the check fails
  // it has already opened its own dialog, and no second one follows.
  if (code == NetCode::PRIVATE::GOLD_MISMATCHING) {
    // In both pause statuses the way to go on is the pause layer, so that layer comes back;
    // elsewhere it is the continue button, which afterSettleState hid before asking.
    const bool paused = roomStatus_ == wire(PrivateRoomStatus::kPause) || roomStatus_ == wire(PrivateRoomStatus::kRoundOverPause);
    if (paused) {
      showPauseLayer(getPrivateManager()->isHost());
    } else if (ui->getContinueButton()) {
      ui->getContinueButton()->setVisible(true);
    }
    // The server holds the gold against the room's minimum too, which the continue check does not:
    // when that check finds nothing to offer, the gold for the minimum is offered.
    if (checkTurnContinueGoldPasses()) offerGoldForNextGame();
  } else if (code == NetCode::PRIVATE::OWE_GOLD && ui->getContinueButton()) {
    ui->getContinueButton()->setVisible(true);
  }
}

void PrivateTableController::handlePublishPrivateReady(const BusPayload& msg) {
  const auto uid = intOf(dataOf(msg), "uid");
  if (const auto ui = getPrivateUiLayer(); ui && uid) ui->showReady(*uid);
}

void PrivateTableController::handlePublishPrivateContinueGame(const BusPayload&) {
  // Hidden before the change of state because changeState clears the desk only when the status
  // differs; if the stored status is already kPlay, the layer would otherwise stay.
  if (const auto ui = getPrivateUiLayer(); ui && ui->getPauseLayer()) ui->getPauseLayer()->setVisible(false);
  changeState(wire(PrivateRoomStatus::kPlay));
  reloadData();
}

// Fetches the record without raising currentRecordFlag_, so this request by itself opens no
// dialog; showCurrentRecord reads the record after the settlement.
void PrivateTableController::handlePublishPrivateSettle(const BusPayload&) { getPrivateManager()->requestGameRecordDetail(); }

void PrivateTableController::handleResponseGameRecordDetail(const BusPayload& msg) {
  // The flag marks an answer awaited for the end of a series. It is lowered after use, so the
  // record dialog opens once for it, and a failed answer leaves it raised.
  if (codeOf(msg) != NetCode::OK || !currentRecordFlag_) return;
  showCurrentRecord();
  currentRecordFlag_ = false;
}

void PrivateTableController::handleResponseFinishTurn(const BusPayload&) { changeState(wire(PrivateRoomStatus::kSetting)); }

void PrivateTableController::handlePublishPrivateFinishTurn(const BusPayload&) {
  // Comes first because entering kSetting closes all dialogs; the finish notice opened at the end
  // would be swept away if the order were turned round.
  changeState(wire(PrivateRoomStatus::kSetting));
  const auto rooms = getPrivateManager();
  rooms->requestGameRecordDetail();
  currentRecordFlag_ = true;
  // The old round is removed from the model, then from the seat and UI layers, and only then are
  // the seats reloaded, so the reload does not bring finished hands back.
  rooms->initSeatData();
  if (const auto root = getTableRootLayer()) {
    if (root->getSeatLayer()) root->getSeatLayer()->clear();
    if (root->getUiLayer()) root->getUiLayer()->clear();
  }
  reloadData();
  if (const auto ui = getPrivateUiLayer(); ui && ui->getApplyCardTipNode()) ui->getApplyCardTipNode()->setVisible(false);
  if (!rooms->isHost()) {
    if (const auto alerts = getPrivateAlertRootLayer()) alerts->showPrivateFinishTurnAlertLayer();
  }
}

// ---- card friends and chat ----

void PrivateTableController::handleDidOnDelCardFriend(const BusPayload& msg) {
  if (codeOf(msg) != NetCode::OK) return;
  toast("删除成功");
  const auto rooms = getPrivateManager();
  // Only at the host's table does the deleted friend also lose his entry in the room, and this
  // happens before the sorting so that the new list no longer holds him.
  if (rooms->isHost()) {
    if (const auto touid = intOf(dataOf(msg), "touid")) rooms->removePlayerData(*touid);
  }
  gMgr().getCardFriendManager()->sortCardFriendListByStatus();
  rooms->sortPlayers();
  const auto ui = getPrivateUiLayer();
  const auto list = ui ? ui->getRoomPlayerInfoListView() : nullptr;
  // A list without a parent is not on screen and is left alone. The sorted players have to be
  // handed over again before the reload, since the list draws from the source it was given.
  if (list && list->getParent() && rooms->getSortPlayersData()) {
    list->setDataSource(*rooms->getSortPlayersData());
    list->reloadListView();
  }
}

void PrivateTableController::handleResponseApplyCardFriend(const BusPayload& msg) {
  if (codeOf(msg) != NetCode::OK) return;
  // A missing status becomes 0 and is reported as a sent request, as is any value other than 1 or
  // 2.
  switch (intOf(dataOf(msg), "status").value_or(0)) {
    case 1: return toast("被申请者设置了不允许陌生人加牌友");
    case 2: return toast("您的牌友已满");
    default: return toast("牌友申请已发送");
  }
}

void PrivateTableController::handlePublishDealApplyCardFriend(const BusPayload& msg) {
  const pf::Table& data = dataOf(msg);
  if (!TableReader::isFilled(data, "fromname")) return;
  const std::string name = TableReader::fieldOr(data, "fromname", std::string());
  const bool friends = TableReader::fieldOr(data, "applyFriend", false);
  const bool enter = TableReader::fieldOr(data, "enterRoom", false);
  // enterRoom tells what was asked for and applyFriend whether it was granted. Both set means
  // entry and friendship; enterRoom alone is a refused entry, applyFriend alone a new friendship,
  // and neither a refused friend request. The pair is tested first because each single test would
  // match it too.
  if (friends && enter) return toast(withName("%s已通过您的进房申请，您与%s已成为牌友", name));
  if (enter) return toast(withName("%s已拒绝您的进房申请", name));
  if (friends) return toast(withName("您与%s已成为牌友", name));
  toast(withName("%s已拒绝您的牌友申请", name));
}

void PrivateTableController::handlePublishPrivateDelCardFriend(const BusPayload&) { reloadCardFriendListView(); }

void PrivateTableController::handlePublishPrivatePlayerStatus(const BusPayload&) {
  reloadCardFriendListView();
  reloadRoom();
}

void PrivateTableController::handlePublishPrivateChat(const BusPayload& msg) {
  const pf::Table& data = dataOf(msg);
  const pf::Table& content = TableReader::field(data, "content");
  const auto uid = intOf(data, "uid");
  if (!content.is_object() || !uid) return;
  const auto ui = getPrivateUiLayer();
  if (!ui) return;
  ui->showChatWithData(*uid, content);
  const auto chat = ChatData::create(content);
  const auto speaker = getPrivateManager()->getPlayerData(*uid);
  // What was sent is shown at the speaker's seat in any case, but the chat box takes only messages
  // of type kChat, and only if the speaker is known, since it needs his nickname.
  if (chat && chat->getType() == ChatData::kChat && speaker && ui->getChatNode()) {
    ui->getChatNode()->addMsg(*chat, speaker->getNickname());
  }
}

// An open player card takes the silence only when it shows the muted player.
void PrivateTableController::handlePublishPrivateMakeSilence(const BusPayload& msg) {
  const pf::Table& data = dataOf(msg);
  const auto touid = intOf(data, "touid");
  if (const auto alerts = getAlertRootLayer()) {
    auto* card = dynamic_cast<PrivatePlayerInfoAlertLayer*>(alerts->getAlertLayerWithId(AlertId::kPrivatePlayerInfo).get());
    if (card && touid && card->getUid() == static_cast<std::int64_t>(*touid)) card->changeSilenceStatus(TableReader::fieldOr(data, "silence", false));
  }
  reloadCardFriendListView();
  // The own silence is read from the updated model rather than from the push, so the speech button
  // is right whoever was muted. Without an own record it counts as not silenced.
  const auto own = getPrivateManager()->getPlayerData(selfUid());
  if (const auto root = getPrivateTableRootLayer()) root->updateSpeechNode({{"isSilence", own && own->getSilence()}});
}

// ---- hearts, items and gold ----

void PrivateTableController::handleResponseHeartInfo(const BusPayload& msg) {
  if (codeOf(msg) != NetCode::OK) return;
  const pf::Table& data = dataOf(msg);
  if (const auto ui = getPrivateUiLayer()) {
    ui->updateHeartButton({{"heart", TableReader::fieldOr(data, "heart", 0)},
                           {"heartUpdateTime", TableReader::fieldOr(data, "heartUpdateTime", 0)}});
  }
  // An open confirmation may have been built on an older heart count, so it is compared with the
  // new one here.
  refreshConfirmDialogForHearts();
}

// The confirmation can open before the table has learnt the hearts held: when the answer changes
// whether they suffice, the dialog is opened again so that its warning tells the truth.
void PrivateTableController::refreshConfirmDialogForHearts() {
  const auto alerts = getAlertRootLayer();
  if (!alerts) return;
  const auto open =
      std::dynamic_pointer_cast<GameSettingConfirmAlertLayer>(alerts->getAlertLayerWithId(AlertId::kPrivateGameSettingConfirm));
  if (!open) return;
  const auto rooms = getPrivateManager();
  pf::Table settings = rooms->getSettingGameInfo();
  if (!settings.is_object()) return;
  // The play cost is not part of the stored settings and is added as in comfirmOtherDesk, so that
  // the flag is worked out from the same data the open dialog was built on.
  settings["playCost"] = rooms->getPlayCostConfig();
  const bool enough = TableReader::fieldOr(PrivateAlertRootLayer::withEnoughFlags(settings), "isHeartEnough", true);
  // Reopened only when the verdict flips. If the dialog says the hearts suffice and the new count
  // still does, it stays untouched, together with a box the player may have ticked.
  if (enough != open->getIsHeartEnough()) refreshConfirmDialog();
}

// A seated player's open confirmation is opened again with the fresh hearts and gold.
void PrivateTableController::refreshConfirmDialog() {
  const auto alerts = getAlertRootLayer();
  if (roomStatus_ != wire(PrivateRoomStatus::kComfirm) || !isSeated() || getPrivateManager()->isHost() || !alerts) return;
  // Only a dialog that is still open is renewed; without this test a player who has already
  // answered would be asked again.
  if (!alerts->getAlertLayerWithId(AlertId::kPrivateGameSettingConfirm)) return;
  alerts->removeAlertLayerWithId(AlertId::kPrivateGameSettingConfirm);
  comfirmOtherDesk();
}

void PrivateTableController::handlePublishUserItems(const BusPayload& msg) {
  refreshConfirmDialog();
  // A change of hearts needs the new count from the server, and its answer checks the confirmation
  // once more. Other items only need the room redrawn.
  if (TableReader::fieldOr(msg.data, "isHeart", false)) {
    gMgr().getPrivateHallManager()->requestHeartInfo();
    return;
  }
  reloadRoom();
}

void PrivateTableController::handlePublishUserGold(const BusPayload&) {
  refreshConfirmDialog();
  // Removed by its id because refreshConfirmDialog returns early when no confirmation is open and
  // then closes nothing. New gold makes the offer out of date.
  if (const auto alerts = getAlertRootLayer()) alerts->removeAlertLayerWithId(AlertId::kPrivateGoldAlertLayer);
  reloadData();
}

void PrivateTableController::handleResponsePayback(const BusPayload& msg) {
  // The sum is not taken from the answer, so paybackOwe_ must still hold the debt that was paid
  // when the answer arrives.
  if (codeOf(msg) == NetCode::OK) toast("您支付了" + std::to_string(paybackOwe_) + "金币，上个牌局欠款已结清");
}

// ---- invitations from other rooms ----

void PrivateTableController::handlePublishPrivateInviteRoom(const BusPayload& msg) {
  // A seated player sees invitations only while waiting or between rounds: at kPlay, kPause or
  // kComfirm they are dropped. An onlooker has no game to leave and sees them in any status.
  const bool between = roomStatus_ == wire(PrivateRoomStatus::kWait) || roomStatus_ == wire(PrivateRoomStatus::kRoundOver) ||
                       roomStatus_ == wire(PrivateRoomStatus::kRoundOverPause);
  if (isSeated() && !between) return;
  if (const auto alerts = getAlertRootLayer()) PrivateRoomAlertOpeners(*alerts).showPrivateInviteAlertLayer(dataOf(msg));
}

}  // namespace mj
