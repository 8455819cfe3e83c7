#include "table/seat/SeatManager.h"

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/GameModeConfig.h"
#include "services/configs/IdConfig.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/st/STManager.h"
#include "services/models/user/UserManager.h"
#include "services/network/NetCode.h"
#include "services/network/ProtoConfig.h"
#include "services/network/RequestBase.h"
#include "services/network/request/bag/BagRequests.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "table/TableScreenHost.h"
#include "table/games/gameArena/GameArenaManager.h"
#include "table/network/request/seat/SeatRequests.h"
#include "table/seat/SeatWillAction.h"
#include "rules/mahjongLogic/MjAction.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

// Developer builds: the tile stored under the prefix for the seat's direction.
std::optional<int> forcedTile(const char* prefix, int direction) {
  if constexpr (kIsRelease) return std::nullopt;
  const pf::Table& data = VKData();
  const std::string key = prefix + std::to_string(direction);
  if (!data.is_object() || !data.contains(key) || !data[key].is_number()) return std::nullopt;
  const int tile = data[key].get<int>();
  return tile > 0 ? std::optional<int>(tile) : std::nullopt;
}

// Developer builds: a stored switch that reads as set.
bool storedSwitch(const char* key) {
  if constexpr (kIsRelease) return false;
  const pf::Table& data = VKData();
  if (!data.is_object() || !data.contains(key)) return false;
  const pf::Table& value = data[key];
  return value.is_boolean() ? value.get<bool>() : value.is_number() && value.get<double>() != 0;
}

// Developer builds: the discard asked for a seat. The tile stored for its direction
// ("debugDiscardCard0" to "debugDiscardCard3"), or, while "debugDiscardDraw" is set, its drawn tile
// (the last of the hand before any action); the own seat keeps its free choice until auto-play.
int forcedDiscardTile(const SeatData& round, const SeatPlayerCardsData& cards, bool ownSeat) {
  if constexpr (kIsRelease) return 0;
  if (storedSwitch("debugDiscardDraw")) {
    if (ownSeat && !cards.getHost()) return 0;
    if (!round.getLastActionData()) {
      const auto hand = cards.getHandCardDataArr();
      return hand && !hand->empty() && hand->back() ? hand->back()->getId() : 0;
    }
    const CardDataPtr drawn = cards.getDrawCardData();
    return drawn ? drawn->getId() : 0;
  }
  const std::optional<int> stored = forcedTile("debugDiscardCard", cards.getDirection());
  return stored.value_or(0);
}

// The hand's tile of that id; none when the hand does not hold it.
CardDataPtr heldTile(const SeatPlayerCardsData& cards, int id) {
  const auto hand = cards.getHandCardDataArr();
  if (!hand) return nullptr;
  for (const CardDataPtr& card : *hand)
    if (card && card->getId() == id) return card;
  return nullptr;
}

// A forced discard replaces the tile when the hand holds it and the seat is free to choose; the
// seats that may claim it and the waiting-to-win flag are worked out again for the new tile.
void chooseDiscardTile(SeatData& round, const SeatActionDataPtr& record) {
  const auto cards = round.getPlayerCardsDataWithUid(record->getUid());
  if (!cards || cards->getOnlyEnableDiscardDrawCard()) return;
  const int wanted = forcedDiscardTile(round, *cards, record->getUid() == round.getSelfUid());
  const CardDataPtr current = record->getFirstCard();
  if (wanted <= 0 || (current && current->getId() == wanted)) return;
  const CardDataPtr held = heldTile(*cards, wanted);
  if (!held) return;
  const SeatActionDataPtr redone = SeatWillAction::createWillDiscard(&round, record->getUid(), held);
  if (!redone) return;
  record->setCards(redone->getCards());
  record->setNextUids(redone->getHeldNextUids());
  record->setIsWaitWin(redone->getIsWaitWin());
}

}  // namespace

// The tile asked for is drawn while a copy is unseen, else a random unseen tile.
void SeatManager::chooseDrawTile(const SeatActionDataPtr& record) const {
  const CardDataPtr asked = record->getFirstCard();
  int wanted = asked ? asked->getId() : 0;
  if (const auto cards = seatData_->getPlayerCardsDataWithUid(record->getUid())) {
    if (const std::optional<int> forced = forcedTile("debugDrawCard", cards->getDirection())) wanted = *forced;
  }
  const std::optional<int> tile = seatData_->getOneRemainCardId(wanted);
  record->setCards(tile ? std::optional<std::vector<int>>(std::vector<int>{*tile}) : std::nullopt);
}

bool SeatManager::checkActionData(const SeatActionDataPtr& record, std::optional<int> number) {
  if (!record) {
    print_manager("SeatManager checkActionData: no record");
    return false;
  }
  if (number && *number != getNumber() + 1) {
    print_manager("SeatManager checkActionData: number %d after %d", *number, getNumber());
    return false;
  }
  const int next = getNumber() + 1;
  const auto cards = seatData_ ? seatData_->getPlayerCardsDataWithUid(record->getUid()) : nullptr;
  if (!cards) {
    print_manager("SeatManager checkActionData: no seat for uid %d", record->getUid());
    return false;
  }
  if (cards->getWillActionNumber() > 0 && cards->getWillActionNumber() == next) {
    print_manager("SeatManager checkActionData: number %d already requested", next);
    return false;
  }
  if (roomData_.is_null()) {
    print_manager("SeatManager checkActionData: no room");
    return false;
  }
  record->setNumber(next);
  if (record->isDrawAction()) chooseDrawTile(record);
  if (record->getAction() == MjAction::kDiscard && seatData_) chooseDiscardTile(*seatData_, record);
  return true;
}

void SeatManager::publishLocally(const char* name, const pf::Table& data) { sendMsg(name, pf::Table{{"data", data}}); }

template <class R>
SendResult SeatManager::sendSeatRequest(const pf::Table& data, const char* responseEvent) {
  auto request = std::make_shared<R>(data, [this, responseEvent](RequestBase& answer) {
    if (answer.getCode() != NetCode::OK) handleError(answer.getCode(), answer.getResponseTable());
    sendMsg(responseEvent, pf::Table{{"code", answer.getCode()}, {"data", answer.getResponseTable()}});
  });
  return gSocketClient().sendGameServer(request);
}

template <class R>
SendResult SeatManager::answerOrSend(const char* pushName, const pf::Table& data, const char* responseEvent) {
  if (isLocalPublish()) {
    publishLocally(pushName, data);
    return {true, {}};
  }
  return sendSeatRequest<R>(data, responseEvent);
}

SendResult SeatManager::requestAction(const SeatActionDataPtr& record, std::optional<int> number) {
  if (roomData_.is_null()) return {false, "no room"};
  if (!checkActionData(record, number)) return {false, "refused"};
  if (!seatData_) return {false, "no round"};
  seatData_->willRequestAction(record, record->getNumber());
  if (isLocalPublish()) {
    if (const SeatActionDataPtr winner = seatData_->competeAction(record)) {
      publishLocally(ON_SEAT_LAST_ACTION, winner->toTable());
    }
    return {true, {}};
  }
  SeatActionDataPtr outgoing = record;
  if (seatData_->getModeType() == kGamePrivateMode && record->isDrawAction()) {
    // A private room's server deals the drawn tile itself; the round keeps the record as it is.
    outgoing = std::make_shared<SeatActionData>(*record);
    outgoing->setCards(std::vector<int>{0});
  }
  const std::weak_ptr<SeatData> round = seatData_;
  auto request = std::make_shared<RequestAction>(outgoing, [this, round, record](RequestBase& answer) {
    if (answer.getCode() != NetCode::OK) {
      if (auto current = round.lock()) current->requestActionFailed(record);
      handleError(answer.getCode(), answer.getResponseTable());
    }
    sendMsg(EVENT_RESPONSE_ACTION, pf::Table{{"code", answer.getCode()}, {"data", answer.getResponseTable()}});
  });
  SendResult sent = gSocketClient().sendGameServer(request);
  if (!sent) seatData_->requestActionFailed(record);
  return sent;
}

SendResult SeatManager::requestHost(int uid) {
  return answerOrSend<RequestHost>(ON_SEAT_HOST, {{"uid", uid}}, EVENT_RESPONSE_HOST);
}

SendResult SeatManager::requestNohost(int uid) {
  return answerOrSend<RequestNohost>(ON_SEAT_NOHOST, {{"uid", uid}}, EVENT_RESPONSE_NOHOST);
}

SendResult SeatManager::requestLack(int uid, int lack) {
  return answerOrSend<RequestLack>(ON_SEAT_LACK, {{"uid", uid}, {"lack", lack}}, EVENT_RESPONSE_LACK);
}

SendResult SeatManager::requestConfirmLose(std::optional<int> uid, bool lose, std::optional<long long> gold) {
  pf::Table data = {{"uid", uid ? *uid : (seatData_ ? seatData_->getSelfUid() : getSelfUid())}, {"lose", lose}};
  if (gold) data["gold"] = *gold;
  return answerOrSend<RequestConfirmLose>(ON_SEAT_CONFIRM_LOSE, data, EVENT_RESPONSE_CONFIRM_LOSE);
}

SendResult SeatManager::requestRestore(int uid) {
  if (auto arena = requestArenaRestore(uid)) return *arena;
  if (isLocalPublish()) return {false, "local tables are not restored from the server"};
  if (restoring_) return {true, "正在恢复牌局"};
  restoring_ = true;
  if (STManager* statistics = gVKSTMgr()) statistics->stLESeatRestore("真联网", "");
  auto request = std::make_shared<RequestRestore>(pf::Table{{"uid", uid}}, [this](RequestBase& answer) {
    responseRestore(answer.getCode(), answer.getResponseTable());
  });
  SendResult sent = gSocketClient().sendGameServer(request);
  if (!sent) restoring_ = false;
  return sent;
}

void SeatManager::requestMissingEquips(const SeatData& round) {
  if (round.getIsSingle()) return;
  for (const auto& hand : round.getPlayerCardsDataArr()) {
    if (!hand->getEquipDataArr()) requestEquipInfo(hand->getUid());
  }
}

SendResult SeatManager::requestEquipInfo(int uid) {
  if (uid <= 0) return {false, "未知UID"};
  auto request = std::make_shared<RequestEquipInfo>(pf::Table{{"uid", uid}}, [this, uid](RequestBase& answer) {
    responseEquipInfo(answer, uid);
  });
  return gSocketClient().sendGameServer(request);
}

// The pieces dress the seat of the round that is current when the answer comes.
void SeatManager::responseEquipInfo(RequestBase& answer, int uid) {
  const auto* equips = std::any_cast<std::vector<EquipDataPtr>>(&answer.getResponseModel());
  EquipDataArr pieces;
  if (equips) {
    for (const EquipDataPtr& equip : *equips) pieces.push_back(equip->toTable());
  }
  if (answer.getCode() == NetCode::OK && seatData_) {
    const auto worn = std::make_shared<const EquipDataArr>(pieces);
    if (const auto hand = seatData_->getPlayerCardsDataWithUid(uid)) hand->setEquipDataArr(worn);
    if (const auto player = seatData_->getPlayerDataWithUid(uid)) player->setEquipDataArr(worn);
  }
  pf::Table list = pf::Table::array();
  for (pf::Table& piece : pieces) list.push_back(std::move(piece));
  sendMsg("responseEquipInfo", pf::Table{{"data", list}, {"uid", uid}, {"code", answer.getCode()}});
}

// While the team plays its arena, the arena session restores the table: the watched team-mate's
// while a watch is set, else the one asked for. A team out of its arena has no table to restore
// at the arena table screen.
std::optional<SendResult> SeatManager::requestArenaRestore(int uid) {
  auto arena = gMgr().getArenaManager();
  if (!arena->getArenaTeamData()) return std::nullopt;
  if (arena->getTeamStatus() == kArenaing) {
    auto session = gMgr().getGameArenaManager();
    if (STManager* statistics = gVKSTMgr()) statistics->stLESeatRestore("竞技场", "");
    return session->requestArenaSeatRestore(session->getBeOnlookUid().value_or(uid));
  }
  if (!TableScreenHost::get().isArenaTableShown()) return std::nullopt;
  sendMsg("arenaSeatRestoreFail");
  return SendResult{false, "没有竞技场牌局"};
}

void SeatManager::responseRestore(int code, const pf::Table& data) {
  restoring_ = false;
  TableScreenHost::get().hideLoading();
  std::shared_ptr<SeatData> round;
  if (code == NetCode::OK) {
    const pf::Table seat = data.is_object() && data.contains("seat") ? data["seat"] : pf::Table();
    const pf::Table room = seat.is_object() && seat.contains("room") ? seat["room"] : pf::Table();
    if (pf::TableReader::fieldAs<int>(room, "room")) {
      if (const SeatVariant* variant = getSeatDataClassWithSeatRoom(room)) {
        pf::Table table = seat;
        table["needDeal"] = false;  // the screens show the hand without dealing it
        round = variant->create(table);
        // A table that names no time of its last action counts its turn from now, so that every
        // reload goes on from the same moment; a weak game replays from its start instead.
        if (round && !round->getLastTime() && !round->getIsWeakGame()) round->setLastTime(VKTime::GetCurrentTime());
      }
    }
    // A table given back that cannot be played either is not asked for once more: the screens
    // leave it, saying why.
    if (round && !playableTable(round, "the table given back")) {
      BusPayload refused = restorePayload(code, nullptr);
      refused.data["refused"] = true;
      sendMsg(EVENT_RESPONSE_RESTORE, refused);
      return;
    }
    // The server settled the round before it answered, so it has no table to give back: the round's
    // end that its settlement began (or its last actions, still being applied) plays out rather
    // than being cleared from under the screens.
    const bool settled = seatData_ && (seatData_->getStatus() == kSeatEnd || (roundEnd_ && roundEnd_->hasServerMessage()));
    if (!round && settled) {
      sendMsg(EVENT_RESPONSE_RESTORE, restorePayload(code, nullptr));
      return;
    }
    startRestoreSeatData(round);
  } else {
    handleError(code, data);
  }
  sendMsg(EVENT_RESPONSE_RESTORE, restorePayload(code, round));
}

void SeatManager::handleError(int code, const pf::Table& data) {
  namespace Seat = NetCode::SEAT;
  if (code == Seat::DRAW_CARD_FLOW) return;
  switch (code) {
    case Seat::ALREADY_ENTER:
    case Seat::SEAT_START:
    case Seat::SEAT_NUMBER_ERROR:
    case Seat::ACTION_FAILURE:
    case Seat::POP_CARD_NOT_EXIST: requestRestore(pf::TableReader::fieldAs<int>(VKData(), kUid).value_or(0)); break;
    case Seat::LACK_OF_GOLD:
    case Seat::TOO_MUCH_GOLD:
    case Seat::GOLD_MISMATCHING:
      // The table holds other gold than the client: the own record, asked for again, brings the
      // server's.
      gMgr().getUserManager()->requestUserInfo(pf::TableReader::fieldAs<std::int64_t>(VKData(), kUid).value_or(0));
      break;
    default:
      break;
  }
  sendMsg(EVENT_SEAT_ERROR, pf::Table{{"code", code}, {"data", data.is_null() ? pf::Table::object() : data}});
}

}  // namespace mj
