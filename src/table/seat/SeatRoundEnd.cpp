/*
 * Ends a round and settles its players once. endSettle marks the end, then either hands a weak
 * game's settlement to sendSettle_ or calls didSettle; each arriving server message is stored and
 * calls didSettle too. Outside single play didSettle needs both the local record and the message
 * of the round's mode, and it simply returns until they are there, so end and message may come in
 * either order. ended_, didSettle_ and the cached records keep repeated calls from settling twice.
 */
#include "table/seat/SeatRoundEnd.h"

#include "services/configs/EventConfig.h"
#include "services/configs/GameModeConfig.h"
#include "services/configs/IdConfig.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatStatisticsView.h"
#include "services/ManagerRegistry.h"
#include "services/models/marquee/MarqueeManager.h"
#include "services/models/st/STManager.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

// Big results at an online table become marquee boasts, the own seat's first.
void queueSettleMarquee(const SeatLocalSettleData& record) {
  std::vector<std::optional<MarqueeManager::SettleRow>> rows;
  for (int direction : {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex}) {
    const auto row = record.getSettlePlayerDataWithDirection(direction);
    if (!row) {
      // An empty entry holds the place of a direction without a row, so the index in rows still
      // tells which side a result belongs to.
      rows.emplace_back();
      continue;
    }
    MarqueeManager::SettleRow seat;
    seat.nickname = row->getNickname();
    seat.allPoint = row->getAllPoint();
    seat.deltaGold = row->getDeltaGold();
    if (const auto& points = row->getPointDataArr()) {
      for (const auto& point : *points) seat.pointNames.push_back(point ? point->getName() : std::string());
    }
    if (const auto& won = row->getWinCardDataArr()) seat.winCount = static_cast<int>(won->size());
    rows.push_back(std::move(seat));
  }
  gMgr().getMarqueeManager()->addMarqueeWithSettleData(
      record.getRoomData() ? record.getRoomData()->getHallName() : std::string(), rows);
}


// The round as the statistics read it, with the settle rows by direction and each seat's ready hand
// and robot level.
pf::Table statisticsView(const SeatData& round, const SeatLocalSettleData& record) {
  pf::Table view = SeatStatisticsView::of(round);
  pf::Table rows = pf::Table::array();
  // The direction doubles as the index into the view's seats, and one entry is pushed per
  // direction even without a settle row, which keeps the rows in direction order.
  for (int direction = kBottomIndex; direction <= kLeftIndex; ++direction) {
    pf::Table& seat = view["seats"][static_cast<std::size_t>(direction)];
    if (!seat.is_null()) {
      seat["isXiaJiao"] = round.getIsXiaJiaoWithUid(seat["uid"].get<int>());
      seat["aiLevel"] = seat["level"];
    }
    const auto row = record.getSettlePlayerDataWithDirection(direction);
    pf::Table rowTable = row ? row->toTable() : pf::Table();
    if (row) rowTable["points"] = row->getPoints();
    rows.push_back(rowTable);
  }
  view["localSettle"] = {{"rows", rows}};
  return view;
}

}  // namespace

SeatRoundEnd::SeatRoundEnd(std::shared_ptr<SeatData> round, SettleSender sendSettle)
    : round_(std::move(round)), sendSettle_(std::move(sendSettle)) {}

// The gold changes must land before endSettle, since checkKeepalive and getWeakSettle both read
// the players' gold. Gold 300 with a delta of -500 becomes -200, and that player joins the cleared
// uids if the own seat won. addSettleGold takes the same delta, so gold minus settleGold stays as
// it was.
void SeatRoundEnd::guoBiaoSettle() {
  if (round_->getIsLocalSettle()) {
    if (const auto record = getLocalSettleData()) {
      const int selfStatus = record->getWinStatusWithUid(round_->getSelfUid());
      for (const auto& player : round_->getPlayerDataArr()) {
        const long long delta = record->getDeltaGoldWithUid(player->getUid());
        if (delta != 0) {
          player->setGold(player->getGold() + delta);
          player->addSettleGold(delta);
        }
        // Only the own seat's win counts a player it left without gold.
        if (selfStatus == kWinStatus && player->getUid() != round_->getSelfUid() && player->getGold() <= 0) {
          addBeClearUid(player->getUid());
        }
      }
    }
  }
  endSettle(std::nullopt);
}

void SeatRoundEnd::endSettle(std::optional<bool> keepalive) {
  if (ended_) return;
  ended_ = true;
  print_manager("SeatRoundEnd endSettle keepalive=%s", keepalive ? (*keepalive ? "true" : "false") : "none");
  // The status has to be set before any record is asked for: getLocalSettleData gives a round that
  // is not settled locally its record only in kSeatEnd.
  if (round_->getStatus() != kSeatEnd) round_->setStatus(kSeatEnd);
  if (round_->getIsWeakGame()) {
    const auto settle = getWeakSettle();
    if (!settle) {
      print_manager("SeatRoundEnd endSettle: weak game without a settlement record");
      return;
    }
    if (sendSettle_) sendSettle_(*settle, keepalive.value_or(checkKeepalive()));
    return;
  }
  didSettle();
}

// The table goes on only if each player's gold lies within the room's limits, both ends included;
// a max of 0 means no upper limit. With min 1000 and max 0, gold 999 stops it and 1000 does not.
// Without a room only negative gold does.
bool SeatRoundEnd::checkKeepalive() const {
  const RoomData* room = round_->getRoomData();
  const long long min = room ? room->getMin() : 0;
  const long long max = room ? room->getMax() : 0;
  for (const auto& player : round_->getPlayerDataArr()) {
    if (player->getGold() < min) return false;
    if (max > 0 && player->getGold() > max) return false;
  }
  return true;
}

// True only while the message waits in its slot, because takeServerMessage moves it out; the local
// record is already cached by then.
bool SeatRoundEnd::hasServerMessage() const {
  switch (round_->getModeType()) {
    case kGameOnlineMode: return onlineSettleData_ != nullptr;
    case kGamePrivateMode: return privateSettleData_ != nullptr;
    case kGameArenaMode: return arenaSettleData_ != nullptr;
    default: return false;
  }
}

// A locally settled round can have its record at once, others only after the end and with their
// message in. A refusal caches nothing, so a later call can still succeed.
SeatLocalSettleDataPtr SeatRoundEnd::getLocalSettleData() {
  if (localSettleData_) return localSettleData_;
  if (!round_->getRoomData()) return nullptr;
  if (!round_->getIsLocalSettle() && !(round_->getStatus() == kSeatEnd && hasServerMessage())) return nullptr;
  localSettleData_ = round_->newSeatLocalSettleData();
  return localSettleData_;
}

std::optional<pf::Table> SeatRoundEnd::getWeakSettle() {
  if (weakSettle_) return weakSettle_;
  const auto record = getLocalSettleData();
  if (!record) return std::nullopt;
  pf::Table settles = pf::Table::array();
  for (const auto& player : round_->getPlayerDataArr()) {
    const long long delta = record->getDeltaGoldWithUid(player->getUid());
    // The status follows the sign of the gold change, not the record's status.
    const int status = delta > 0 ? kWinStatus : delta < 0 ? kLoseStatus : kTieStatus;
    settles.push_back({{"uid", player->getUid()},
                       {"gold", player->getGold()},
                       {"deltaGold", delta},
                       {"points", record->getPointsWithUid(player->getUid())},
                       {"winStatus", status}});
  }
  const auto& cleared = round_->getBeClearUids();
  // A round without a list of cleared uids sends an empty array.
  pf::Table clearUids = cleared ? pf::Table(*cleared) : pf::Table::array();
  weakSettle_ = pf::Table{{"gameId", round_->getGameId()},
                          {"roomId", round_->getRoomData() ? round_->getRoomData()->getRoomId() : 0},
                          {"settles", settles},
                          {"clearUids", clearUids}};
  // Built once, so the statistics and the luck line hear of the round once.
  if (STManager* statistics = gVKSTMgr()) {
    const pf::Table view = statisticsView(*round_, *record);
    statistics->stSeatSettle(*weakSettle_, view);
    statistics->stLESeatLocalSettle(view);
  }
  return weakSettle_;
}

const SeatSettleMessageData* SeatRoundEnd::takeServerMessage(SeatLocalSettleData& record) {
  switch (round_->getModeType()) {
    case kGameOnlineMode:
      if (!onlineSettleData_) return nullptr;
      record.setOnlineSettleData(onlineSettleData_.get());
      // The record was given a bare pointer, so mergedMessage_ takes over ownership to keep the
      // message alive. The marquee is queued after that, from a record that already has the online
      // message.
      mergedMessage_ = std::move(onlineSettleData_);
      queueSettleMarquee(record);
      break;
    case kGamePrivateMode:
      if (!privateSettleData_) return nullptr;
      record.setPrivateSettleData(privateSettleData_.get());
      mergedMessage_ = std::move(privateSettleData_);
      break;
    case kGameArenaMode:
      if (!arenaSettleData_) return nullptr;
      record.setArenaSettleData(arenaSettleData_.get());
      mergedMessage_ = std::move(arenaSettleData_);
      break;
    default:
      return nullptr;
  }
  return mergedMessage_.get();
}

void SeatRoundEnd::didSettle() {
  if (didSettle_) return;
  const auto record = getLocalSettleData();
  if (!record) return;
  const bool single = round_->getModeType() == kGameSingleMode;
  const SeatSettleMessageData* message = single ? nullptr : takeServerMessage(*record);
  if (!single && !message) return;
  // Set only after every early return above, so a call that came too early leaves the next one
  // free to settle.
  didSettle_ = true;
  if (message && message->getSettleDataArr()) {
    for (const auto& row : *message->getSettleDataArr()) {
      // A row whose gold was refused settles the seat at the gold it had.
      if (auto player = round_->getPlayerDataWithUid(row->getUid())) player->didSettle(row->getGold().value_or(player->getGold()));
    }
  }
  // Streaks are counted for every player, with or without a server row; a status that is neither
  // win nor loss counts as a tie and resets curWins.
  for (const auto& player : round_->getPlayerDataArr()) {
    const int status = record->getWinStatusWithUid(player->getUid());
    if (status == kWinStatus) {
      player->didWin();
    } else if (status == kLoseStatus) {
      player->didLose();
    } else {
      player->didTie();
    }
  }
  // The streaks stored are the ones this round has just counted.
  if (single) round_->savePlayer();
  // Called for its effects: it caches the settlement and reports the statistics. It comes after
  // the server's gold is in, so a table built here carries the final amounts.
  getWeakSettle();
  // Raised before the message goes out, so a listener that checks it in response finds it set.
  needShowSettleLayer_ = true;
  sendMsg(EVENT_SEAT_END, BusPayload(pf::Table::object(), round_));
}

// True means the message was stored, not that the round is settled: before the end of a round not
// settled locally, didSettle returns and endSettle tries again. A message for another mode is kept
// too, but takeServerMessage looks only at the slot of the round's own mode.
template <class Message>
bool SeatRoundEnd::keepMessage(std::shared_ptr<Message> message, std::shared_ptr<Message>& slot) {
  if (!message) return false;
  slot = std::move(message);
  didSettle();
  return true;
}

bool SeatRoundEnd::onlineSettle(SeatOnlineSettleDataPtr message) { return keepMessage(std::move(message), onlineSettleData_); }
bool SeatRoundEnd::privateSettle(SeatPrivateSettleDataPtr message) { return keepMessage(std::move(message), privateSettleData_); }
bool SeatRoundEnd::arenaSettle(SeatArenaSettleDataPtr message) { return keepMessage(std::move(message), arenaSettleData_); }

// The cleared uids live in the round, so what guoBiaoSettle adds here is what getWeakSettle later
// sends.
void SeatRoundEnd::addBeClearUid(int uid) { round_->addBeClearUid(uid); }

const std::optional<std::vector<int>>& SeatRoundEnd::getBeClearUids() const { return round_->getBeClearUids(); }

}  // namespace mj
