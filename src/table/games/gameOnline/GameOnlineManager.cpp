/*
 * Drives online play from both ends: requests go out to the game server, and answers and pushes
 * come back as member calls that update the room record or the round and then announce an event to
 * the rest of the app. A refused request passes through handleError, which may send a follow-up
 * request of its own before the event goes out. Weak games take another path: their snapshot and
 * settlement live in the weak-game store, and a settlement stays there until the server answers
 * OK. Hall visits are kept separately, in the local data.
 */
#include "table/games/gameOnline/GameOnlineManager.h"

#include <algorithm>
#include <string>

#include "services/AppServices.h"
#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/GameModeConfig.h"
#include "services/models/chat/ChatData.h"
#include "services/models/room/RoomManager.h"
#include "table/TableScreenHost.h"
#include "table/seat/ChargeStatusConfig.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatPlayerData.h"
#include "table/seat/SeatRoundEnd.h"
#include "services/models/st/STManager.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "services/network/NetCode.h"
#include "services/network/ProtoConfig.h"
#include "services/network/PublishBase.h"
#include "table/network/publish/seat/SeatPublishes.h"
#include "services/network/RequestBase.h"
#include "table/network/request/seat/SeatRequests.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "platform/engine/Director.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

// The "uid" key is present in the result even when the push has no readable uid; its value is then
// null, so listeners can look it up without testing for the key.
pf::Table uidPayload(const pf::Table& data) {
  const auto uid = pf::TableReader::fieldAs<long long>(data, "uid");
  return {{"uid", uid ? pf::Table(*uid) : pf::Table()}};
}

// Shared by the delayed leave handling and the destructor, which must address the same scheduler
// for the cancellation to find the pending call.
pf::Scheduler& scheduler() { return pf::Director::getInstance().getScheduler(); }

}  // namespace

// A leave push schedules a callback that holds a bare pointer to this manager. Cancelling by
// target keeps that callback from running after the manager is gone.
GameOnlineManager::~GameOnlineManager() { scheduler().unscheduleAllForTarget(this); }

// The old listeners are dropped first, so a second call replaces them; otherwise one push would
// reach its handler twice.
void GameOnlineManager::initPublishListener() {
  clearPublishListener();
  // Turns a member function into a push callback that receives the raw response table. The settle
  // push does not use it, because its handler also needs the decoded settlement model.
  auto passOn = [this](void (GameOnlineManager::*handler)(const pf::Table&)) {
    return [this, handler](PublishBase& push) { (this->*handler)(push.getResponseTable()); };
  };
  publisherArr_.push_back(std::make_shared<PublishEnter>(passOn(&GameOnlineManager::onPublishPlayerEnter)));
  publisherArr_.push_back(std::make_shared<PublishReady>(passOn(&GameOnlineManager::onPublishReady)));
  publisherArr_.push_back(std::make_shared<PublishLeave>(passOn(&GameOnlineManager::onPublishLeave)));
  publisherArr_.push_back(std::make_shared<PublishForceLeave>(passOn(&GameOnlineManager::onPublishForceLeave)));
  // The one listener of the settle push: the round takes the settlement before it is announced.
  publisherArr_.push_back(std::make_shared<PublishSettle>([this](PublishBase& push) {
    onPublishSettle(push.getResponseModelAs<SeatOnlineSettleDataPtr>(), push.getResponseTable());
  }));
  publisherArr_.push_back(std::make_shared<PublishChat>(passOn(&GameOnlineManager::onPublishChat)));
}

// Gives 0 when the local data holds no readable uid; callers send or compare that value without a
// further check.
int GameOnlineManager::ownUid() const {
  return static_cast<int>(pf::TableReader::fieldAs<long long>(VKData(), kUid).value_or(0));
}

// ---- mode hooks ----

std::optional<int> GameOnlineManager::getModeType() const { return kGameOnlineMode; }

// True from two players upwards. A missing player list, or one holding just the own player as
// clearPlayer leaves it, gives false, and startGame then sends an enter instead of a ready.
bool GameOnlineManager::getIsWaitReady() const {
  const auto* players = getPlayerDataArr();
  return players && players->size() > 1;
}

std::optional<pf::Table> GameOnlineManager::createOnlinePlayerArr() const {
  const auto& user = gMgr().getUserManager()->getUserData();
  if (!user) return std::nullopt;
  return pf::Table::array({user->toTable()});
}

GameManagerBase::EntryResult GameOnlineManager::enterRoomWithData(const RoomData* room, bool checkGold) {
  return enterGoldRoom(room, checkGold, createOnlinePlayerArr());
}

// The two stop messages go out before the room is checked, so they are sent even when the start
// then fails for want of a room. A true result means the request was sent, not that the server
// accepted it.
bool GameOnlineManager::startGame() {
  sendMsg(EVENT_STOP_AICHAT_MODE);
  sendMsg(EVENT_STOP_GAMEAI);
  const RoomData* room = getRoomData();
  if (!room) return false;
  const int uid = ownUid();
  // With others already listed the player is at a table and asks for the next round there; alone,
  // the player has to enter the room first.
  if (getIsWaitReady()) return requestReady(uid, room->getHallId(), room->getRoomId()).ok;
  return requestEnter(uid, room->getHallId(), room->getRoomId()).ok;
}

bool GameOnlineManager::changeGame() {
  sendMsg(EVENT_STOP_AICHAT_MODE);
  sendMsg(EVENT_STOP_GAMEAI);
  const RoomData* room = getRoomData();
  if (!room) {
    print_manager("GameOnlineManager:changeGame without %s", getGameRoomData() ? "room data" : "a room record");
    return false;
  }
  // The old table's players go before the request is sent, so they are gone from the record even
  // if sending fails. During a running round clearPlayer does nothing and the list stays.
  clearPlayer();
  const SendResult sent = requestChange(ownUid(), room->getHallId(), room->getRoomId());
  // The own player is marked ready as soon as the request is out, without waiting for the answer;
  // a failed send leaves the mark unset.
  if (sent && getGameRoomData()) getGameRoomData()->ready(getSelfUid());
  return sent.ok;
}

// Cuts the list down to the own player, or to an empty value before the profile has arrived. A
// running round keeps its list, since its other seats are still in use.
void GameOnlineManager::clearPlayer() {
  if (getIsPlaying() || !getGameRoomData()) return;
  getGameRoomData()->setPlayers(createOnlinePlayerArr().value_or(pf::Table()));
}

// Leaving has three outcomes: with the own seat still in play nothing is dropped; a weak game that
// runs on without the own seat is ended first; otherwise the round is simply forgotten.
void GameOnlineManager::didExitScene(bool keepRoom) {
  const auto& round = getSeatData();
  if (round && round->getIsPlaying()) {
    // While the own seat still plays, the player may come back to the running table.
    if (round->getIsPlayingWithUid(getSelfUid())) return;
    // The weak game has to be ended while the round model still exists, because forgetSeatData
    // below lets go of it.
    if (round->getIsWeakGame()) {
      if (SeatRoundEnd* end = gMgr().getSeatManager()->getRoundEnd()) end->endSettle(false);
    }
  }
  // Without a room record the clearPlayer call below has nothing to do. It matters when keepRoom
  // is true: the room stays, but its list shrinks to the own player.
  if (!keepRoom) setGameRoomData(nullptr);
  forgetSeatData();
  clearPlayer();
}

void GameOnlineManager::initSeatData() {
  forgetSeatData();
  auto seat = gMgr().getSeatManager();
  if (seat->getSeatData() && !seat->getIsSingle()) seat->setSeatData(nullptr);
}

// ---- last hall and entry counts ----

std::optional<int> GameOnlineManager::getLateHallId() const {
  // None means no hall has been remembered, which differs from a stored hall of 0.
  const auto hall = pf::TableReader::fieldAs<long long>(VKData(), kLateHallId);
  return hall ? std::optional<int>(static_cast<int>(*hall)) : std::nullopt;
}

// Passing none erases the key, so getLateHallId reports none again instead of a leftover number.
void GameOnlineManager::setLateHallId(std::optional<int> hallId) {
  pf::Table& data = VKData();
  // The local data may not be an object yet; it is made one here because both the write and the
  // erase below work on keys.
  if (!data.is_object()) data = pf::Table::object();
  if (hallId) {
    data[kLateHallId] = *hallId;
  } else {
    data.erase(kLateHallId);
  }
  saveVKDataLater();
}

// Entries are keyed by the hall id as text and repeat the id as a number, so a reader need not
// parse the key. With {hallId 21, count 4} stored, another visit to hall 21 stores {hallId 21,
// count 5}.
void GameOnlineManager::addEnterHallCount(int hallId) {
  pf::Table& data = VKData();
  if (!data.is_object()) data = pf::Table::object();
  if (!data.contains(kHallEnterInfoDict) || !data[kHallEnterInfoDict].is_object()) {
    data[kHallEnterInfoDict] = pf::Table::object();
  }
  // This is a reference into the local data, and a first visit creates the entry here. Its count
  // reads as 0 and becomes 1; the count must be read before the whole entry is overwritten below.
  pf::Table& visit = data[kHallEnterInfoDict][std::to_string(hallId)];
  const long long count = pf::TableReader::fieldAs<long long>(visit, "count").value_or(0) + 1;
  visit = {{"hallId", hallId}, {"count", count}};
  saveVKDataLater();
}

std::optional<int> GameOnlineManager::getEnterMostHall() const {
  const pf::Table& data = VKData();
  if (!data.is_object() || !data.contains(kHallEnterInfoDict) || !data[kHallEnterInfoDict].is_object()) {
    return std::nullopt;
  }
  std::optional<int> most;
  long long mostCount = 0;
  for (const auto& [key, visit] : data[kHallEnterInfoDict].items()) {
    const long long count = pf::TableReader::fieldAs<long long>(visit, "count").value_or(0);
    // The strict comparison lets the first hall met win a tie, and entries without a readable
    // count never win.
    if (count > mostCount) {
      mostCount = count;
      most = static_cast<int>(pf::TableReader::fieldAs<long long>(visit, "hallId").value_or(0));
    }
  }
  // The threshold itself is not enough: with kMostHallEntries at 5, a top count of 5 gives none
  // and 6 gives the hall.
  return mostCount > kMostHallEntries ? most : std::nullopt;
}

// ---- requests ----

pf::Table GameOnlineManager::seatRequest(int uid, int hall, std::optional<int> room) const {
  pf::Table data = {{"ai", 0}, {"net", 0}, {"uid", uid}, {"hall", hall}};
  // Without a room the key is left out altogether rather than sent as null; the recovery from
  // NOT_ENTER enters by hall alone this way.
  if (room) data["room"] = *room;
  return data;
}

// R chooses the request class. The answer handler also receives the table that was sent, which
// responseEnter needs to learn the hall.
template <class R>
SendResult GameOnlineManager::sendSeat(const pf::Table& data,
                                       void (GameOnlineManager::*answered)(RequestBase&, const pf::Table&)) {
  return sendToGameServer<R>(*this, data, answered);
}

// The stored settlement goes out ahead of the seat request that follows. Going through
// requestSettle repeats its side effects too: the snapshot is removed, the own gold is set again
// and keepalive is switched off.
void GameOnlineManager::resendStoredSettle() {
  if (const auto settle = getWeakGameStore().getPendingSettle()) requestSettle(*settle, false);
}

SendResult GameOnlineManager::requestEnter(int uid, int hall, std::optional<int> room) {
  resendStoredSettle();
  return sendSeat<RequestEnter>(seatRequest(uid, hall, room), &GameOnlineManager::responseEnter);
}

SendResult GameOnlineManager::requestReady(int uid, int hall, int room) {
  resendStoredSettle();
  return sendSeat<RequestReady>(seatRequest(uid, hall, room), &GameOnlineManager::responseReady);
}

SendResult GameOnlineManager::requestChange(int uid, int hall, int room) {
  resendStoredSettle();
  return sendSeat<RequestChange>(seatRequest(uid, hall, room), &GameOnlineManager::responseChange);
}

SendResult GameOnlineManager::requestLeave(int uid) {
  return sendSeat<RequestLeave>({{"uid", uid}}, &GameOnlineManager::responseLeave);
}

SendResult GameOnlineManager::requestForceLeave(int uid) {
  return sendSeat<RequestForceLeave>({{"uid", uid}}, &GameOnlineManager::responseForceLeave);
}

// None means the chat could not be written as JSON, true that it was shown locally or sent, and
// false that sending failed.
std::optional<bool> GameOnlineManager::requestChat(int uid, const pf::Table& chatData) {
  std::string content;
  try {
    content = chatData.dump();
  } catch (const std::exception&) {
    return std::nullopt;  // a record that cannot be written as JSON is not sent
  }
  const pf::Table data = {{"uid", uid}, {"content", content}};
  // Who hears it is the round's own players, whatever a leave push has done to the room record.
  const auto& round = getSeatData();
  // No round, a weak game and a round with at most one player are treated alike: in none of them
  // would another person receive the message.
  if (!round || round->getIsWeakGame() || round->getPlayerDataArr().size() <= 1) {
    // Nobody at the table hears it through the server: it is shown here as if pushed.
    sendMsg(ON_SEAT_CHAT, pf::Table{{"data", data}});
    return true;
  }
  return static_cast<bool>(sendSeat<RequestChat>(data, &GameOnlineManager::responseChat));
}

void GameOnlineManager::responseEnter(RequestBase& answer, const pf::Table& sent) {
  const int code = answer.getCode();
  // Every answer counts as a visit, refused or not.
  if (const auto hall = pf::TableReader::fieldAs<long long>(sent, "hall")) {
    setLateHallId(static_cast<int>(*hall));
    addEnterHallCount(static_cast<int>(*hall));
  }
  // The isEnter flag tells handleError which request was refused. ALREADY_ENTER after an enter
  // leads to a ready, while after other requests it leads to a restore.
  if (code != NetCode::OK) handleError(code, {{"isEnter", true}});
  sendMsg(EVENT_RESPONSE_ENTER, pf::Table{{"code", code}, {"data", answer.getResponseTable()}});
}

void GameOnlineManager::responseReady(RequestBase& answer, const pf::Table&) {
  // With isReady set, NOT_ENTER is answered by entering the hall; without it, the same code makes
  // the manager forget the round.
  if (answer.getCode() != NetCode::OK) handleError(answer.getCode(), {{"isReady", true}});
  sendMsg(EVENT_RESPONSE_READY, pf::Table{{"code", answer.getCode()}, {"data", answer.getResponseTable()}});
}

void GameOnlineManager::responseChange(RequestBase& answer, const pf::Table&) {
  if (answer.getCode() != NetCode::OK) handleError(answer.getCode(), pf::Table::object());
  sendMsg(EVENT_RESPONSE_CHANGE, pf::Table{{"code", answer.getCode()}, {"data", answer.getResponseTable()}});
}

void GameOnlineManager::responseLeave(RequestBase& answer, const pf::Table&) {
  // The round and the other players are dropped only once the server has agreed; a refused leave
  // keeps both and goes to the error handling.
  if (answer.getCode() == NetCode::OK) {
    initSeatData();
    clearPlayer();
  } else {
    handleError(answer.getCode(), pf::Table::object());
  }
  sendMsg(EVENT_RESPONSE_LEAVE, pf::Table{{"code", answer.getCode()}, {"data", answer.getResponseTable()}});
}

void GameOnlineManager::responseForceLeave(RequestBase& answer, const pf::Table&) {
  if (answer.getCode() == NetCode::OK) {
    initSeatData();
    clearPlayer();
  } else {
    handleError(answer.getCode(), pf::Table::object());
  }
  sendMsg(EVENT_RESPONSE_FORCELEAVE, pf::Table{{"code", answer.getCode()}, {"data", answer.getResponseTable()}});
}

void GameOnlineManager::responseChat(RequestBase& answer, const pf::Table&) {
  print_manager("GameOnlineManager:responseChat code %d", answer.getCode());
  sendMsg(EVENT_RESPONSE_CHAT, pf::Table{{"code", answer.getCode()}, {"data", answer.getResponseTable()}});
}

// The data is the caller's note on which request failed, not the server's answer. It steers the
// two enter cases and is passed on with the event, which follows for every code, including those
// without a reaction here.
void GameOnlineManager::handleError(int code, const pf::Table& data) {
  namespace Seat = NetCode::SEAT;
  const int uid = ownUid();
  const RoomData* room = getRoomData();
  switch (code) {
    case Seat::ALREADY_ENTER:
      if (pf::TableReader::fieldOr(data, "isEnter", false)) {
        if (room) requestReady(uid, room->getHallId(), room->getRoomId());
      } else {
        gMgr().getSeatManager()->requestRestore(uid);
      }
      break;
    case Seat::NOT_ENTER:
      if (pf::TableReader::fieldOr(data, "isReady", false)) {
        // The room number is left out, so the request names only the hall.
        if (room) requestEnter(uid, room->getHallId(), std::nullopt);
      } else {
        initSeatData();
      }
      break;
    case Seat::SEAT_START:
    case Seat::SEAT_NOT_START:
      // Both codes mean that the request did not fit the state of the round on the server, so that
      // state is asked for again.
      gMgr().getSeatManager()->requestRestore(uid);
      break;
    case Seat::LACK_OF_GOLD:
    case Seat::TOO_MUCH_GOLD:
    case Seat::GOLD_MISMATCHING:
      // The refusal concerns the gold, so the profile is fetched again to replace the amount held
      // here.
      gMgr().getUserManager()->requestUserInfo(uid);
      break;
    default:
      break;
  }
  sendMsg(EVENT_SEAT_ERROR, pf::Table{{"code", code}, {"data", data.is_null() ? pf::Table::object() : data}});
}

// ---- pushes ----

void GameOnlineManager::onPublishPlayerEnter(const pf::Table& data) {
  // The push is only logged; the room record is not changed here.
  print_manager("GameOnlineManager:onPublishPlayerEnter %s", data.dump().c_str());
}

void GameOnlineManager::onPublishReady(const pf::Table& data) {
  const auto uid = pf::TableReader::fieldAs<long long>(data, "uid");
  if (!getGameRoomData()) {
    print_manager("GameOnlineManager:onPublishReady without a room record");
  } else if (uid) {
    getGameRoomData()->ready(static_cast<int>(*uid));
  }
  // Announced even when there is no room record or no uid; in the latter case the payload carries
  // a null uid.
  sendMsg(EVENT_PUBLISH_READY, uidPayload(data));
}

void GameOnlineManager::onPublishLeave(const pf::Table& data) {
  // An empty push still leads to the delayed event, with a null uid, but it changes neither
  // keepalive nor the player list.
  const bool carried = data.is_object() && !data.empty();
  if (!carried) print_manager("GameOnlineManager:onPublishLeave without data");
  // Built now and copied into the callback, because data is only a reference and need not outlive
  // this call, while the callback runs kLeaveDelay seconds later.
  const pf::Table payload = uidPayload(data);
  // Acts later, on the global scheduler, so that it outlives a change of scene.
  scheduler().scheduleOnce(
      [this, carried, payload] {
        if (carried) {
          setKeepalive(false);
          clearPlayer();
        }
        sendMsg(EVENT_PUBLISH_LEAVE, payload);
      },
      static_cast<float>(kLeaveDelay), this);
}

void GameOnlineManager::onPublishForceLeave(const pf::Table& data) {
  sendMsg(EVENT_PUBLISH_FORCELEAVE, uidPayload(data));
}

void GameOnlineManager::onPublishSettle(const SeatOnlineSettleDataPtr& settle, const pf::Table& data) {
  const auto& round = getSeatData();
  const long long gameId = pf::TableReader::fieldAs<long long>(data, "gameId").value_or(0);
  // A missing or zero game id is taken to mean the current round. If that round is 700, pushes
  // with 700 or 0 reach it, while 701 is logged and passed over.
  if (!round || (gameId != 0 && gameId != round->getGameId())) {
    print_manager("GameOnlineManager:onPublishSettle for game %lld ignored", gameId);
  } else {
    gMgr().getSeatManager()->onPublishSeatSettle(settle);
  }
  // Sent in either case, so listeners must compare the game id themselves if they care about one
  // particular round.
  sendMsg(EVENT_PUBLISH_SETTLE, pf::Table{{"data", data}});
}

void GameOnlineManager::onPublishChat(const pf::Table& data) {
  // A push whose chat does not decode to a chat record is dropped.
  std::shared_ptr<ChatData> chat;
  if (data.is_object() && data.contains("content") && data["content"].is_string()) chat = ChatData::decodeText(data["content"].get<std::string>());
  if (!chat) return;
  sendMsg(EVENT_PUBLISH_CHAT, pf::Table{{"uid", uidPayload(data)["uid"]}, {"chatData", chat->totable()}});
}

// ---- weak games ----

SeatWeakGameStore& GameOnlineManager::getWeakGameStore() {
  // Created on first use, at a path under the user's save directory. A store handed in earlier
  // through setWeakGameStore is used as it is.
  if (!weakGameStore_) {
    weakGameStore_ = std::make_shared<SeatWeakGameStore>(appServices().getUserDataSavePath() + kSeatDataFileName);
  }
  return *weakGameStore_;
}

void GameOnlineManager::saveWeakGame(const std::optional<pf::Table>& seatTable) {
  getWeakGameStore().saveWeakGame(seatTable);
}

void GameOnlineManager::saveWeakSettle(const std::optional<pf::Table>& settle) {
  getWeakGameStore().saveWeakSettle(settle);
}

// Looks for a reason to name a game in falling order: a waiting settlement, a snapshot in which
// the own seat is finished, and last a snapshot recent enough to count as running.
int GameOnlineManager::getWeakGameId() {
  SeatWeakGameStore& store = getWeakGameStore();
  if (const auto settle = store.getPendingSettle()) {
    if (const auto id = pf::TableReader::fieldAs<long long>(*settle, "gameId")) return static_cast<int>(*id);
  }
  // A pointer rather than a copy, so the lastTime written further down lands in the table the
  // store handed out and is seen by the next call.
  pf::Table* seat = store.getStoredWeakGame();
  if (!seat) return 0;
  const long long gameId = pf::TableReader::fieldAs<long long>(*seat, "gameId").value_or(0);
  const int self = ownUid();
  if ((*seat).contains("playerCards") && (*seat)["playerCards"].is_array()) {
    for (const auto& cards : (*seat)["playerCards"]) {
      // A row without a readable uid compares as unequal and is skipped, too.
      if (pf::TableReader::fieldAs<long long>(cards, "uid") != self) continue;
      const auto charge = pf::TableReader::fieldAs<long long>(cards, "chargeStatus").value_or(0);
      // A seat that gave up or has won makes no further moves, so the age of its last action says
      // nothing and the id is returned without the time check.
      if (charge == ChargeStatus::kGiveUp || charge == ChargeStatus::kWinEnd) return static_cast<int>(gameId);
    }
  }
  // Without a lastTime the game id stands in for it; the code compares game ids directly with
  // clock times.
  std::int64_t last = pf::TableReader::fieldAs<long long>(*seat, "lastTime").value_or(gameId);
  // A background time later than the game id replaces the stored last action. With game id 1000,
  // lastTime 1050 and background time 1100, last becomes 1100: at 1180 the game still counts (80
  // s), at 1191 it does not (91 s).
  if (const auto backgroundTime = TableScreenHost::get().getLoginEnterBgTime()) {
    const auto background = static_cast<std::int64_t>(*backgroundTime);
    if (background > gameId) last = background;
  }
  (*seat)["lastTime"] = last;
  const std::int64_t now = VKTime::GetCurrentTime();
  // A clock that now reads earlier than the last action also gives 0, since no age can be worked
  // out from it.
  if (now < last || now - last > kWeakGameAliveSeconds) return 0;
  return static_cast<int>(gameId);
}

// Callers must tell 0 from none: 0 means there is no snapshot, none means there is one that names
// no minimum.
std::optional<long long> GameOnlineManager::getMinGold() {
  const auto seat = getWeakGameStore().getWeakGame();
  if (!seat) return 0;
  // Older files kept it in the room.
  if (const auto gold = pf::TableReader::fieldAs<long long>(*seat, "minGold")) return *gold;
  return seat->contains("room") ? pf::TableReader::fieldAs<long long>((*seat)["room"], "minGold") : std::nullopt;
}

SendResult GameOnlineManager::requestSettle(const pf::Table& settle, bool keepalive) {
  // The snapshot goes before the settlement is stored: from here on the game is over, and
  // restoreSeatData, which looks at the snapshot first, must not resume it.
  saveWeakGame(std::nullopt);
  pf::Table body = settle.is_object() ? settle : pf::Table::object();
  body["keepalive"] = keepalive ? 1 : 0;  // an integer on the wire
  // Stored before sending, so that a failed send or a lost answer leaves a copy for
  // resendStoredSettle.
  saveWeakSettle(body);
  setKeepalive(keepalive);
  if (body.contains("settles") && body["settles"].is_array()) {
    const int self = ownUid();
    for (const auto& row : body["settles"]) {
      const auto gold = pf::TableReader::fieldAs<long long>(row, "gold");
      // Only the own row with a readable gold value counts. The amount is provisional until the
      // server answers; responseSettle sees to its correction after a refusal.
      if (pf::TableReader::fieldAs<long long>(row, "uid") == self && gold) gMgr().getUserManager()->setGold(*gold);
    }
  }
  auto request = std::make_shared<RequestSettle>(body, [this](RequestBase& answer) { responseSettle(answer); });
  return gSocketClient().sendGameServer(request);
}

void GameOnlineManager::responseSettle(RequestBase& answer) {
  const int code = answer.getCode();
  const pf::Table& data = answer.getResponseTable();
  if (code == NetCode::OK) {
    // Only an OK answer clears the stored settlement. After a refusal it stays and goes out again
    // before the next enter, ready or change.
    saveWeakSettle(std::nullopt);
    // An answer without this key leaves the value that requestSettle set.
    if (data.is_object() && data.contains("keepalive")) {
      const pf::Table& kept = data["keepalive"];
      // Accepts both a boolean and a number: true and 1 switch it on, false and 0 switch it off,
      // and so does a value of another type, such as text.
      setKeepalive(kept.is_boolean() ? kept.get<bool>() : kept.is_number() && kept.get<long long>() != 0);
    }
  } else {
    handleError(code, pf::Table::object());
    // The gold shown was taken from the refused settlement: the server's value comes back with the
    // profile.
    const bool goldCode = code == NetCode::SEAT::LACK_OF_GOLD || code == NetCode::SEAT::TOO_MUCH_GOLD ||
                          code == NetCode::SEAT::GOLD_MISMATCHING;
    // For the three gold codes handleError has already asked for the profile, so asking here as
    // well would send the request twice.
    if (!goldCode) gMgr().getUserManager()->requestUserInfo(ownUid());
  }
  sendMsg(EVENT_RESPONSE_SETTLE, pf::Table{{"code", code}, {"data", data.is_null() ? pf::Table::object() : data}});
}

void GameOnlineManager::restoreSeatData() {
  // A restore that is already loading is left to finish; the loading display raised at the end of
  // this method is what a repeated call meets here.
  if (TableScreenHost::get().isRestoreLoading()) return;
  SeatWeakGameStore& store = getWeakGameStore();
  auto seat = gMgr().getSeatManager();
  // The sources are tried in order: a snapshot resumes on the device, a waiting settlement is
  // sent, and only with neither is the server asked. Each of the first two ends the method.
  if (const auto snapshot = store.getWeakGame()) {
    const long long gameId = pf::TableReader::fieldAs<long long>(*snapshot, "gameId").value_or(0);
    const auto room =
        snapshot->contains("room") ? pf::TableReader::fieldAs<long long>((*snapshot)["room"], "room") : std::nullopt;
    // A snapshot without a positive game id or a room number cannot be resumed, and the method
    // ends here without turning to the other sources.
    if (gameId <= 0 || !room) return;
    // The room table inside the snapshot decides which kind of round model is built; a room with
    // no matching variant ends the restore.
    const SeatVariant* variant = SeatManager::getSeatDataClassWithSeatRoom((*snapshot)["room"]);
    if (!variant) return;
    // The snapshot is read-only here, so needDeal is changed in a copy, and the round is created
    // from that copy.
    pf::Table table = *snapshot;
    table["needDeal"] = false;
    if (STManager* statistics = gVKSTMgr()) statistics->stLESeatRestore(gameId, *room);
    seat->startRestoreSeatData(variant->create(table));
    return;
  }
  if (const auto settle = store.getPendingSettle()) {
    // No round is left to return to, so the settlement goes out with keepalive off.
    requestSettle(*settle, false);
    return;
  }
  // Raised before the request, so that another call made while the answer is pending stops at the
  // check at the top.
  TableScreenHost::get().showRestoreLoading();
  seat->requestRestore(ownUid());
}

}  // namespace mj
