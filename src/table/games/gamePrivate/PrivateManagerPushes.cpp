// The private room's pushes: entries and exits, settings, seats, the series' flow, chat and
// silencing, settlements and hand viewing. Each updates the room model and passes its event on.
#include "table/games/gamePrivate/PrivateManager.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/GameModeConfig.h"
#include "services/configs/IdConfig.h"
#include "services/models/room/RoomManager.h"
#include "services/network/NetCode.h"
#include "services/network/PublishBase.h"
#include "services/network/RequestBase.h"
#include "services/network/request/private/PrivateRequests.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "table/games/gamePrivate/CardFriendManager.h"
#include "table/network/publish/private/PrivatePublishes.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatRoundEnd.h"
#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"

namespace mj {

namespace {

// A push without data changes nothing in the model; its event goes out all the same.
bool carries(const pf::Table& data) { return data.is_object() && !data.empty(); }

// Listeners find the push unchanged under the one key "data", the same shape for every event here.
pf::Table pushPayload(const pf::Table& data) { return {{"data", data}}; }

}  // namespace

// ---- pushes ----

void PrivateManager::onPublishEnterRoom(const pf::Table& data) {
  // For uid 7 entering while this player is uid 5, the host id, the record, the status and the
  // sorted list are all updated. When the push reports this player's own entry, only the host id
  // is taken from it.
  if (carries(data)) {
    if (const auto host = intField(data, "touid")) hostId_ = *host;
    if (intField(data, "fromuid").value_or(0) != ownUid()) {
      auto player = PrivatePlayerData::create(pf::TableReader::field(data, "player"));
      if (player) {
        // The flags are set before the record joins the room lists, so nobody reading those lists
        // meets the newcomer as offline or absent.
        player->setOnline(true);
        player->setAtroom(true);
        addPlayerData(player);
      }
      roomStatus_ = statusField(data, "roomstatus");
      // Sorting comes after the addition, so that the sorted list includes the newcomer.
      sortPlayers();
    }
  }
  sendMsg("onPublishPrivateEnterRoom", pushPayload(data));
}

void PrivateManager::onPublishInviteEnterRoom(const pf::Table& data) {
  // The inviting host is kept for the answer to the invitation.
  if (carries(data)) {
    // Host and seat are replaced together, so the seat of an earlier invitation is not paired with
    // a new host.
    inviteHostId_ = intField(data, "fromuid");
    invitePosition_ = intField(data, "position");
  }
  sendMsg("onPublishPrivateInviteRoom", pushPayload(data));
}

void PrivateManager::onPublishExitRoom(const pf::Table& data) {
  if (carries(data)) {
    const int leaver = intField(data, "fromuid").value_or(0);
    const auto status = statusField(data, "roomstatus");
    // The seat is looked up before any removal, because the branch below depends on whether the
    // leaver sat at the desk.
    const auto seated = getDeskPlayerData(leaver);
    // A push without a room status counts as not paused, so the leaver is then removed even from a
    // desk seat.
    const bool paused = status && isPausedRoomStatus(*status);
    if (paused) setIsPause(true);
    if (seated && paused) {
      // The seat stays his while the room is paused.
      seated->setAtroom(false);
      // Stored before the event goes out, so a listener can ask getExitPlayerData who left,
      // whether the record stayed at the desk or was removed.
      exitPlayerData_ = seated;
    } else {
      exitPlayerData_ = removePlayerData(leaver);
    }
  }
  sendMsg("onPublishPrivateExitRoom", pushPayload(data));
}

void PrivateManager::onPublishSettingGameInfo(const pf::Table& data) {
  if (carries(data)) {
    settingGameInfo_ = data;
    // Kept for onPublishStartGame, which finds the series' room by this id.
    gameRoomId_ = intField(data, "roomId");
    // Sending the settings counts as the host's own consent; the others become ready through their
    // answers in onPublishDealSettingGameInfo.
    setPlayerReady(static_cast<int>(hostId_), true);
  }
  sendMsg("onPublishSettingGameInfo", pushPayload(data));
}

void PrivateManager::onPublishPrivateSettingGameInfo(const pf::Table& data) {
  if (carries(data)) {
    // Unlike onPublishSettingGameInfo, this leaves gameRoomId_ as it was.
    settingGameInfo_ = data;
    setPlayerReady(static_cast<int>(hostId_), true);
  }
  sendMsg("onPublishPrivateSettingGameInfo", pushPayload(data));
}

void PrivateManager::onPublishDealSettingGameInfo(const pf::Table& data) {
  if (carries(data)) {
    // A missing "confirm" counts as a refusal. One refusal clears everybody's readiness, including
    // the host's, which came with the settings.
    if (pf::TableReader::fieldOr(data, "confirm", false)) {
      setPlayerReady(intField(data, "fromuid").value_or(0), true);
    } else {
      setAllPlayersReady(false);  // the host sets up again
    }
  }
  sendMsg("onPublishDealSettingGameInfo", pushPayload(data));
}

void PrivateManager::onPublishPauseGame(const pf::Table& data) {
  // Only the pause flag changes here; roomStatus_ keeps its value.
  if (carries(data)) setIsPause(true);
  sendMsg("onPublishPrivatePauseGame", pushPayload(data));
}

void PrivateManager::onPublishPlayerPosition(const pf::Table& data) {
  if (carries(data)) changePositionPlayerData(intField(data, "touid").value_or(0), intField(data, "position").value_or(0));
  sendMsg("onPublishPlayerPosition", pushPayload(data));
}

void PrivateManager::onPublishDealInviteEnterRoom(const pf::Table& data) {
  sendMsg("onPublishDealInviteEnterRoom", pushPayload(data));
}

void PrivateManager::onPublishKickOut(const pf::Table& data) { sendMsg("onPublishPrivateKickOut", pushPayload(data)); }

void PrivateManager::onPublishStartGame(const pf::Table& data) {
  if (carries(data)) {
    if (const auto& record = getGameRoomData()) {
      // The series' room sets the stake, the minimum gold, the seats and the game type.
      if (RoomData* room = gMgr().getRoomManager()->getRoomWithRoomId(gameRoomId_)) {
        // An unknown room id skips this block, and the record keeps the room it had.
        record->setRoom(seatRoomTable(*room));
        record->setRoomData(room);
      }
    }
    curGameInfo_ = pf::TableReader::field(data, "room");
    // The readiness gathered for the settings is used up by the start, so it can't count towards a
    // later round.
    setAllPlayersReady(false);
    setIsPause(false);
    setShowUid(std::nullopt);
    roomStatus_ = PrivateRoomStatus::kPlay;
    // Every right and refusal of the past game is gone.
    rejectLists_.clear();
  }
  sendMsg("onPublishPrivateStartGame", pushPayload(data));
}

void PrivateManager::onPublishFinishTurn(const pf::Table& data) {
  if (carries(data)) {
    // The turn's end also lifts a pause, and the room waits with nobody ready. The reject lists
    // stay until the next game starts.
    setIsPause(false);
    setAllPlayersReady(false);
    roomStatus_ = PrivateRoomStatus::kWait;
  }
  sendMsg("onPublishPrivateFinishTurn", pushPayload(data));
}

void PrivateManager::onPublishReady(const pf::Table& data) {
  if (const auto uid = intField(data, "uid")) setPlayerReady(*uid, true);
  sendMsg("onPublishPrivateReady", pushPayload(data));
}

void PrivateManager::onPublishChat(const pf::Table& data) { sendMsg("onPublishPrivateChat", pushPayload(data)); }

void PrivateManager::onPublishMakeSilence(const pf::Table& data) {
  // A push that names a player but has no "silence" value lifts his muting.
  if (const auto uid = intField(data, "touid")) makePlayerSilence(*uid, pf::TableReader::fieldOr(data, "silence", false));
  sendMsg("onPublishPrivateMakeSilence", pushPayload(data));
}

// The task captures its own copies of the settlement and the data, since the references passed in
// may be gone when it runs. The event is delayed along with the model change.
void PrivateManager::onPublishSettle(const SeatPrivateSettleDataPtr& settle, const pf::Table& data) {
  // Applied a second later on the global scheduler, whatever scene shows by then.
  pf::Director::getInstance().getScheduler().scheduleOnce([this, settle, data] { applySettle(settle, data); }, kSettleDelay, this);
}

void PrivateManager::applySettle(const SeatPrivateSettleDataPtr& settle, const pf::Table& data) {
  if (settle) {
    roomStatus_ = privateRoomStatusFromWire(settle->getRoomstatus());
    updateDeskGold(settle->getSettles());
    // Status and gold are updated even without seat data; only the round-end display needs a seat.
    if (getSeatData()) {
      if (SeatRoundEnd* end = gMgr().getSeatManager()->getRoundEnd()) end->privateSettle(settle);
    }
  }
  sendMsg("onPublishPrivateSettle", pushPayload(data));
}

void PrivateManager::onPublishContinueGame(const pf::Table& data) {
  if (carries(data)) {
    // Continuing resumes the same game, so the current game info, the reject lists and the shown
    // hand are kept, whereas onPublishStartGame resets them.
    setAllPlayersReady(false);
    setIsPause(false);
    roomStatus_ = PrivateRoomStatus::kPlay;
  }
  sendMsg("onPublishPrivateContinueGame", pushPayload(data));
  sendMsg(EVENT_START_GAMEAI);
}

void PrivateManager::onPublishDealApplyHandCard(const pf::Table& data) {
  if (carries(data)) {
    const int answerer = intField(data, "fromuid").value_or(0);
    const int applicant = intField(data, "touid").value_or(0);
    // Say uid 5 asked to see the hand of uid 8, so fromuid is 8 and touid is 5. A refusal puts 8
    // on 5's reject list, a consent shows the hand of 8, and a consent marked "lackHeart" changes
    // neither.
    if (!pf::TableReader::fieldOr(data, "confirm", false)) {
      addUidToRejectList(applicant, answerer);
    } else if (!pf::TableReader::fieldOr(data, "lackHeart", false)) {
      setShowUid(answerer);
    }
  }
  sendMsg("onPublishDealApplyHandCard", pushPayload(data));
}

void PrivateManager::onPublishApplyHandCard(const pf::Table& data) {
  if (const auto applicant = intField(data, "fromuid")) {
    // The pushed list replaces the applicant's stored one instead of adding to it.
    setRejectlistByUid(*applicant, pf::TableReader::numberList(data, "rejectlist"));
  }
  sendMsg("onPublishApplyHandCard", pushPayload(data));
}

}  // namespace mj
