/*
 * Holds one round: it reads the round table into player records, hand records and the last two
 * actions, answers questions about seats, and writes the round back as a table. The constructor
 * only takes the fields over; initData then builds the records step by step, because directions
 * need positions and the replay of the last action needs left neighbours. Players and hands are
 * separate lists joined by uid, so a uid may be found in one and not in the other. Applying an
 * action is handed to applier_, while the last action and the offers of each hand tell who may
 * move next.
 */
#include "table/seat/SeatData.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/GameModeConfig.h"
#include "services/configs/IdConfig.h"
#include "table/seat/ChargeStatusConfig.h"
#include "table/seat/SeatIdentity.h"
#include "table/seat/SeatPositionLayout.h"
#include "table/seat/SeatTableCheck.h"
#include "table/seat/SeatWillAction.h"
#include "table/ai/AiSeatHand.h"
#include "table/ai/DealCardManager.h"
#include "platform/base/Random.h"
#include "rules/mahjongLogic/MjAction.h"
#include "services/models/room/RoomData.h"
#include "services/models/room/RoomManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "services/utils/Log.h"
#include "services/utils/VKTime.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

// A pre-arranged robot holds back 2 to 5 of its winning tiles.
constexpr int kMinDrawWinReserve = 2;
constexpr int kMaxDrawWinReserve = 5;

bool contains(const std::vector<int>& uids, int uid) { return std::find(uids.begin(), uids.end(), uid) != uids.end(); }

// Single-play halls are 101 to 106; private rooms 402 to 404; the arena 502 to 504.
bool isSingleHall(int hall) { return std::find(kSingleHallList.begin(), kSingleHallList.end(), hall) != kSingleHallList.end(); }

}  // namespace

SeatData::SeatData(const pf::Table& seatTable) {
  bid_ = pf::TableReader::fieldAs<int>(seatTable, "bid").value_or(0);
  status_ = pf::TableReader::fieldAs<int>(seatTable, "status").value_or(kSeatInit);
  room_ = pf::TableReader::field(seatTable, "room");
  gameId_ = pf::TableReader::fieldAs<long long>(seatTable, "gameId").value_or(0);
  players_ = pf::TableReader::field(seatTable, "players");
  playerCards_ = pf::TableReader::field(seatTable, "playerCards");
  lastAction_ = pf::TableReader::field(seatTable, "lastAction");
  exLastAction_ = pf::TableReader::field(seatTable, "exLastAction");
  lastTime_ = pf::TableReader::fieldAs<long long>(seatTable, "lastTime");
  const pf::Table clear = pf::TableReader::field(seatTable, "beClearUids");
  // An array, even an empty one, sets the list, and entries that are not numbers are dropped.
  // Anything else leaves it unset, and toTable then omits the field.
  if (clear.is_array()) {
    std::vector<int> uids;
    for (const pf::Table& uid : clear) {
      if (uid.is_number()) uids.push_back(uid.get<int>());
    }
    beClearUids_ = std::move(uids);
  }
  const pf::Table needDeal = pf::TableReader::field(seatTable, "needDeal");
  // Only a literal true counts; a number such as 1 reads as false.
  needDeal_ = needDeal.is_boolean() && needDeal.get<bool>();
  realTimeSettles_ = pf::TableReader::field(seatTable, "realTimeSettles");
  // Stays unset when absent, so toTable leaves the field out instead of writing a 0.
  minGold_ = pf::TableReader::fieldAs<long long>(seatTable, "minGold");
  task_ = pf::TableReader::field(seatTable, "task");
}

SeatData::~SeatData() = default;

// Run this once per object: the builders append to the seat lists and nothing empties them first,
// so a second call would seat everyone twice.
void SeatData::initData() {
  initPlayerData();
  initPlayerCardsData();
  initPosition();
  initDirection();
  initPlayerCardsDataLeftUid();
  initLastActionData();
  initTaskData();
  initDrawWinCards();
}

void SeatData::initPlayerData() {
  // Decided before any hand state exists: every round outside the arena with a game id settles
  // on the client as far as the player records are concerned.
  const bool localSettle = getIsSingle() || (getModeType() != kGameArenaMode && gameId_ > 0);
  if (!players_.is_array()) return;
  for (const pf::Table& table : players_) {
    const auto checked = SeatPlayerData::read(table);
    SeatPlayerDataPtr player = checked.valueOr(nullptr);
    // A refused player is logged and skipped while the rest are still seated; unlike a refused
    // hand, it is not remembered for getTableRefusal.
    if (!player) {
      printInfo("SeatData: a player table is refused: %s", checked.error().c_str());
      continue;
    }
    player->setIsLocalSettle(localSettle);
    playerByUid_[player->getUid()] = player;
    playerDataArr_.push_back(std::move(player));
  }
}

void SeatData::initPlayerCardsData() {
  if (!playerCards_.is_array()) return;
  for (const pf::Table& table : playerCards_) {
    std::shared_ptr<SeatPlayerCardsData> cards = newPlayerCardsData(table);
    if (!cards) {
      // The uid is kept so that getTableRefusal can report the hand later; 0 stands for a table
      // whose uid cannot be read either.
      refusedHandUids_.push_back(pf::TableReader::fieldAs<int>(table, "uid").value_or(0));
      continue;
    }
    // Each hand keeps its own copy of the round status, and its offers stay empty unless that copy
    // is kSeatPlaying, so it has to be set before the last action is replayed.
    cards->setSeatStatus(status_);
    cardsByUid_[cards->getUid()] = cards;
    playerCardsDataArr_.push_back(std::move(cards));
  }
}

std::shared_ptr<SeatPlayerCardsData> SeatData::newPlayerCardsData(const pf::Table& table) const {
  const auto checked = SeatPlayerCardsData::read(table);
  std::shared_ptr<SeatPlayerCardsData> cards = checked.valueOr(nullptr);
  if (!cards) printInfo("SeatData: a hand table is refused: %s", checked.error().c_str());
  return cards;
}

std::optional<std::string> SeatData::getTableRefusal() const {
  // Hands that could not be read are reported before the general check, and only the first of them
  // is named. No value means the table is accepted.
  if (!refusedHandUids_.empty()) {
    return "the hand table of uid " + std::to_string(refusedHandUids_.front()) + " could not be read";
  }
  return SeatTableCheck::refusal(*this);
}

// Players and hands are resolved separately, each in its own list order. The result is read by the
// same index as the input, so it must hold one position per seat.
void SeatData::initPosition() {
  std::vector<int> given;
  for (const auto& player : playerDataArr_) given.push_back(player->getPosition());
  std::vector<int> positions = SeatPositionLayout::resolvePositions(given);
  for (std::size_t i = 0; i < playerDataArr_.size(); ++i) playerDataArr_[i]->setPosition(positions[i]);
  given.clear();
  for (const auto& cards : playerCardsDataArr_) given.push_back(cards->getPosition());
  positions = SeatPositionLayout::resolvePositions(given);
  for (std::size_t i = 0; i < playerCardsDataArr_.size(); ++i) playerCardsDataArr_[i]->setPosition(positions[i]);
}

void SeatData::initDirection() {
  const std::vector<int> directions = getDirectionList();
  const std::optional<int> ownPosition = getPositionWithUid(getSelfUid());
  // When the own uid is not seated, the table is laid out as seen from position 1. A seat for
  // which no direction is found gets -1.
  const int own = ownPosition.value_or(1);
  for (const auto& player : playerDataArr_) {
    player->setDirection(SeatPositionLayout::directionOf(player->getPosition(), own, directions).value_or(-1));
  }
  for (const auto& cards : playerCardsDataArr_) {
    cards->setDirection(SeatPositionLayout::directionOf(cards->getPosition(), own, directions).value_or(-1));
  }
}

// The left neighbour is the previous playing seat in list order, wrapping round at the front: with
// A, B and C playing, B has A, C has B and A has C. Seats not playing are skipped and have no
// neighbour, nor has a seat that plays alone. Chow offers and the normal draw both depend on this
// link.
void SeatData::initPlayerCardsDataLeftUid() {
  std::vector<std::shared_ptr<SeatPlayerCardsData>> playing;
  for (const auto& cards : playerCardsDataArr_) {
    if (cards->getIsPlaying()) {
      playing.push_back(cards);
    } else {
      cards->setLeftUid(std::nullopt);
    }
  }
  for (std::size_t i = 0; i < playing.size(); ++i) {
    if (i > 0) {
      playing[i]->setLeftUid(playing[i - 1]->getUid());
    } else if (playing.size() > 1) {
      playing[i]->setLeftUid(playing.back()->getUid());
    } else {
      playing[i]->setLeftUid(std::nullopt);
    }
  }
}

void SeatData::initLastActionData() {
  lastActionData_ = SeatActionData::create(lastAction_);
  exLastActionData_ = SeatActionData::create(exLastAction_);
  if (lastActionData_ && lastActionData_->getAction() == MjAction::kGameStart) {
    // The start names the banker and the banker's fourteenth tile, the highest id of its hand.
    if (auto banker = getPlayerCardsDataWithUid(bid_)) {
      // The offers treat a start as a draw by the seat the action names, so without this uid the
      // banker would not be offered its first discard.
      lastActionData_->setUid(bid_);
      const auto hand = banker->getHandCardDataArr();
      // With no readable or an empty hand, the action keeps whatever cards it came with.
      if (hand && !hand->empty()) {
        int highest = 0;
        for (const CardDataPtr& card : *hand) highest = std::max(highest, card->getId());
        lastActionData_->setCards(std::vector<int>{highest});
      }
    }
  }
  // Only the last action is replayed, and this rebuilds the offers of a restored round. The
  // pointer is null when there is no last action.
  for (const auto& cards : playerCardsDataArr_) cards->didAction(lastActionData_.get(), false);
}

void SeatData::initTaskData() { taskData_ = SeatTaskData::create(task_); }

// The robot with a pre-arranged deal gets its reserved winning tiles chosen anew from what is
// unseen now, so a restored round does not hold back tiles that have turned up meanwhile.
void SeatData::initDrawWinCards() {
  std::shared_ptr<SeatPlayerCardsData> dealt;
  for (const auto& cards : playerCardsDataArr_) {
    // If several hands qualify, the last one in the list is used.
    if (AiSeatHand(cards).ai_isDealCardPlayer()) dealt = cards;
  }
  if (!dealt) return;
  const std::shared_ptr<DealCardManager> manager = getDealCardManager();
  if (!manager) return;
  CardIdMap counts;
  for (const CardDataPtr& card : getRemainCardDataArr()) ++counts[card->getId()];
  // Each id listed takes one copy out of the unseen tiles before the reserve is chosen: with 3
  // copies unseen and the id listed once, 2 remain. A count of 0 stays 0.
  for (int id : AiSeatHand(dealt).ai_getNeedNeedBestDrawCardIdList()) {
    auto it = counts.find(id);
    if (it != counts.end() && it->second > 0) --it->second;
  }
  const int reserveSize = pf::random().next(kMinDrawWinReserve, kMaxDrawWinReserve);
  DealCardManager::DealWinCard win = manager->getDealWinCard(counts, *dealt->getDealCards(), reserveSize);
  // The card objects are built before the id lists are moved into the hand below; after the moves
  // those lists can no longer be relied on.
  dealt->setDealCardDataArr(CardData::createArr(win.dealCards));
  dealt->setDealWinCardDataArr(CardData::createArr(win.dealWinCards));
  dealt->setDealCards(std::move(win.dealCards));
  dealt->setDealWinCards(std::move(win.dealWinCards));
}

// Change the status through this method, not by assigning status_: the hands hold copies, and a
// stale copy would give wrong offers.
void SeatData::setStatus(int status) {
  status_ = status;
  for (const auto& cards : playerCardsDataArr_) cards->setSeatStatus(status);
}

std::vector<int> SeatData::getDirectionList() const { return {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex}; }

pf::Table SeatData::createPlayerCardsWithPlayers(const pf::Table& players) {
  // Every seat starts ready, not on auto-play and without a ready hand.
  pf::Table list = pf::Table::array();
  if (!players.is_array()) return list;
  for (const pf::Table& player : players) {
    pf::Table seat = {{"host", false}, {"ready", true}, {"ting", false}};
    // An entry that is not an object still yields a seat, only without uid and isRobot, so the
    // list stays as long as the players list.
    if (player.is_object()) {
      if (player.contains("uid")) seat["uid"] = player["uid"];
      if (player.contains("isRobot")) seat["isRobot"] = player["isRobot"];
    }
    list.push_back(std::move(seat));
  }
  return list;
}

std::shared_ptr<MjData> SeatData::newMjData(int, std::optional<int>, CardDataPtr, int) const { return nullptr; }

std::vector<int> SeatData::getWinNextUids(const SeatActionDataPtr&) const { return {}; }

// Gives the move a seat has no choice about: its draw, its replacement draw after a kong, or the
// forced discard of the drawn tile. Null means the uid is not seated, there is nothing to do or
// the seat has a decision to make.
SeatActionDataPtr SeatData::getAiActionWithUid(int uid) {
  auto cards = getPlayerCardsDataWithUid(uid);
  if (!cards) return nullptr;
  if (cards->getEnableDraw()) return SeatWillAction::createWillDraw(this, uid, nullptr);
  if (cards->getEnableGangDraw()) return SeatWillAction::createWillGangDraw(this, uid, nullptr);
  // A seat that may let go of nothing but its drawn tile and has no offer left (a ready seat that
  // declined its win or kong) discards that tile, as the robot scheduler would for it.
  if (cards->getNeedAutoDiscard() && cards->getOnlyEnableDiscardDrawCard()) {
    return SeatWillAction::createWillDiscard(this, uid, cards->getDrawCardData());
  }
  return nullptr;
}

std::map<int, int> SeatData::ai_disabelDrawCardCountMap(const std::shared_ptr<SeatPlayerCardsData>& drawer) const {
  return dealModelBarredMap(drawer, false);
}

// Lists the ids the own seat is waiting for, which are the tiles it could win on. The list is
// empty when the hand asked about is the own one or when the own seat is missing.
std::vector<int> SeatData::ai_beChowWinCardIdList(SeatPlayerCardsData& hand) const {
  std::vector<int> ids;
  if (hand.getUid() == getSelfUid()) return ids;
  auto own = getPlayerCardsDataWithUid(getSelfUid());
  if (!own) return ids;
  for (const CardDataPtr& wait : own->getEnableWinCardDataArr()) ids.push_back(wait->getId());
  return ids;
}

std::optional<int> SeatData::getAiLackWithUid(int uid) const {
  auto cards = getPlayerCardsDataWithUid(uid);
  if (!cards) {
    printInfo("SeatData:getAiLackWithUid uid %d is not seated", uid);
    return std::nullopt;
  }
  // A suit above 0 has already been chosen, so there is nothing left to pick.
  if (cards->getLack().value_or(0) > 0) return std::nullopt;
  // Only a robot, or the own seat while on auto-play, has its suit picked here; for another human
  // seat the answer is no value. If the hand has no best suit, kWanType is used.
  const bool played = cards->getRobot() || (uid == getSelfUid() && cards->getHost());
  if (!played) return std::nullopt;
  return cards->getBestLackCardType().value_or(kWanType);
}

AiParamsDataPtr SeatData::getAiParamsDataWithUid(int uid) const {
  auto cards = getPlayerCardsDataWithUid(uid);
  if (!cards) {
    printInfo("SeatData:getAiParamsDataWithUid uid %d is not seated", uid);
    return nullptr;
  }
  return cards->getAiParamsData();
}

// ---- seat flags and requests ----

std::optional<bool> SeatData::setSeatFlag(int uid, bool (SeatPlayerData::*playerOp)(),
                                          bool (SeatPlayerCardsData::*cardsOp)()) {
  auto player = getPlayerDataWithUid(uid);
  if (!player) return std::nullopt;
  // The hand state follows the player record only when the record took the change.
  if ((*player.*playerOp)()) {
    if (auto cards = getPlayerCardsDataWithUid(uid)) (*cards.*cardsOp)();
  }
  // True says that the uid is seated, not that the flag changed; an unseated uid gives no value.
  return true;
}

std::optional<bool> SeatData::ready(int uid) { return setSeatFlag(uid, &SeatPlayerData::ready, &SeatPlayerCardsData::ready); }

std::optional<bool> SeatData::host(int uid) { return setSeatFlag(uid, &SeatPlayerData::host, &SeatPlayerCardsData::host); }

std::optional<bool> SeatData::nohost(int uid) {
  return setSeatFlag(uid, &SeatPlayerData::nohost, &SeatPlayerCardsData::nohost);
}

// ---- applying actions ----

std::shared_ptr<MjStepTask> SeatData::coroutineAction(const SeatActionDataPtr& actionData) {
  return applier_.coroutineAction(actionData);
}

bool SeatData::immediateActionData(const SeatActionDataPtr& actionData) {
  return applier_.immediateActionData(actionData);
}

// Uid 0 means no seat and is ignored. The list is created on the first real uid, and repeated uids
// are kept.
void SeatData::addBeClearUid(int uid) {
  if (uid == 0) return;
  if (!beClearUids_) beClearUids_.emplace();
  beClearUids_->push_back(uid);
}

void SeatData::didFlow() { endSettle(true); }

bool SeatData::checkRealTimeSettle(const pf::Table&) { return false; }

void SeatData::lack(int uid, int suitType) { printInfo("SeatData:lack uid:%d suit:%d is not played here", uid, suitType); }

void SeatData::confirmLose(int uid, bool lose, std::optional<long long> gold) {
  printInfo("SeatData:confirmLose uid:%d lose:%d gold:%lld is not played here", uid, lose ? 1 : 0, gold.value_or(0));
}

void SeatData::guoBiaoSettle(const SeatActionDataPtr& winAction) {
  // The win has to be stored before endSettle, which looks at it to tell a win from a drawn round.
  settleActionData_ = winAction;
  endSettle(false);
}

void SeatData::endSettle(bool keepTable) {
  // A round counts as drawn only if it ended through didFlow and no winning action was stored
  // before.
  isFlow_ = keepTable && !settleActionData_;
  setStatus(kSeatEnd);
}

void SeatData::savePlayer() const {
  // Balances and win counts are handed to the user manager for single-play halls only; other
  // rounds write nothing here.
  if (!getIsSingle()) return;
  pf::Table dict = pf::Table::object();
  for (const auto& player : playerDataArr_) {
    dict[std::to_string(player->getUid())] = {
        {"gold", player->getGold()}, {"wins", player->getWins()}, {"curWins", player->getCurWins()}};
  }
  gMgr().getUserManager()->setBeanWithDict(dict);
}

// Setting the action also restarts its time stamp. initLastActionData assigns the member directly,
// so a restored round keeps the time from its table. exLastActionData_ is not touched here.
void SeatData::setLastActionData(SeatActionDataPtr actionData) {
  lastActionData_ = std::move(actionData);
  lastTime_ = VKTime::GetCurrentTime();
}

// ---- round-wide queries ----

// The mode is read from the hall id, which names it for every room of the catalogue; a round of a
// room the catalogue lacks keeps the mode of its hall instead of counting as an online round.
bool SeatData::getIsSingle() const {
  const std::optional<int> hall = pf::TableReader::fieldAs<int>(room_, "hall");
  return hall && isSingleHall(*hall);
}

const RoomData* SeatData::getRoomData() const {
  auto rooms = gMgr().getRoomManager();
  // The cached pointer belongs to one generation of the catalogue and is looked up again when that
  // changes. A failed lookup leaves null, which never passes this test, so the next call tries
  // again.
  if (roomData_ && roomGeneration_ == rooms->getGeneration()) return roomData_;
  roomData_ = nullptr;
  if (!room_.is_object()) {
    printInfo("SeatData: the round has no room");
    return nullptr;
  }
  roomData_ = rooms->getRoomWithRoomTable(room_);
  roomGeneration_ = rooms->getGeneration();
  if (!roomData_) printInfo("SeatData: no catalogue room for %s", room_.dump().c_str());
  return roomData_;
}

std::optional<int> SeatData::getGameType() const {
  const RoomData* room = getRoomData();
  return room ? std::optional<int>(room->getGameType()) : std::nullopt;
}

int SeatData::getModeType() const {
  // A missing hall reads as 0 and so counts as online. Hall 403 gives the private mode, 503 the
  // arena and 399 online; the single-play list is tested first.
  const int hall = pf::TableReader::fieldAs<int>(room_, "hall").value_or(0);
  if (isSingleHall(hall)) return kGameSingleMode;
  if (hall >= 400 && hall < 500) return kGamePrivateMode;
  if (hall >= 500 && hall < 600) return kGameArenaMode;
  return kGameOnlineMode;
}

// Choosing the suit to give up already counts as playing, though getEnableActionArrWithUid offers
// buttons only in kSeatPlaying.
bool SeatData::getIsPlaying() const { return status_ == kSeatPlaying || status_ == kSeatLack; }

int SeatData::getSelfUid() const {
  // Single-play rounds use a fixed uid for the own seat. Otherwise it is read from VKData, and 0
  // means that no numeric uid is set there.
  if (getIsSingle()) return kSelfRobotId;
  const pf::Table& data = VKData();
  auto it = data.is_object() ? data.find(kUid) : data.end();
  return it != data.end() && it->is_number() ? it->get<int>() : 0;
}

// True for a round with a game id, outside the single-play halls and the arena, in which every
// seat but the own one is a robot. The own seat with three robots qualifies; a second human makes
// it false.
bool SeatData::getIsWeakGame() const {
  if (getIsSingle() || getModeType() == kGameArenaMode) return false;
  bool weak = gameId_ > 0;
  const int self = getSelfUid();
  for (const auto& cards : playerCardsDataArr_) {
    if (!cards->getRobot() && cards->getUid() != self) weak = false;
  }
  return weak;
}

// Stricter than the flag initPlayerData gives the player records, which does not ask whether other
// humans are seated.
bool SeatData::getIsLocalSettle() const { return getIsSingle() || getIsWeakGame(); }

bool SeatData::getEnableSettleNegative() const { return getModeType() == kGamePrivateMode; }

bool SeatData::isContainActionData(const SeatActionDataPtr& actionData) const {
  if (!actionData) return false;
  // An action with a uid needs just that player seated. Uid 0 marks an action without a single
  // actor: each of its winners must then be seated, and without a win list it is accepted.
  if (actionData->getUid() != 0) return playerByUid_.count(actionData->getUid()) > 0;
  const auto& wins = actionData->getWinDataArr();
  if (!wins) return true;
  for (const SeatWinDataPtr& win : *wins) {
    if (!win || playerByUid_.count(win->getUid()) == 0) return false;
  }
  return true;
}

std::optional<int> SeatData::getCurrentActionUid() const {
  if (!lastActionData_) return std::nullopt;
  const std::vector<int>& next = lastActionData_->getNextUids();
  // A seat has the turn to itself only when it acted last and is the sole next uid: uid 7 with
  // next uids {7} gives 7, while {7, 9} or {9} gives no value.
  if (next.size() == 1 && next.front() == lastActionData_->getUid()) return next.front();
  return std::nullopt;
}

bool SeatData::getIsInNextUids(int uid) const {
  return lastActionData_ && contains(lastActionData_->getNextUids(), uid);
}

std::optional<int> SeatData::getHelpRobotUid() const {
  std::optional<int> best;
  for (const auto& cards : playerCardsDataArr_) {
    if (cards->getRobot()) continue;
    auto player = getPlayerDataWithUid(cards->getUid());
    // A hand without a player record is not skipped, as only a record can say that the seat is
    // offline.
    if (player && !player->getOnline()) continue;
    // The highest uid is taken, so the result does not depend on the seat order. If no human seat
    // is left, the own seat is used as long as it has a player record, even an offline one.
    if (!best || cards->getUid() > *best) best = cards->getUid();
  }
  if (best) return best;
  const int self = getSelfUid();
  if (getPlayerDataWithUid(self)) return self;
  return std::nullopt;
}

std::optional<int> SeatData::getBankerDirection() const { return getDirectionWithUid(bid_); }

std::optional<int> SeatData::getCurrentActionDirection() const {
  const std::optional<int> uid = getCurrentActionUid();
  return uid ? getDirectionWithUid(*uid) : std::nullopt;
}

// Returns the first seat in list order that may draw, whether a normal tile or the replacement
// after a kong.
std::optional<int> SeatData::getEnableDrawUid() const {
  if (playerCardsDataArr_.empty()) printInfo("SeatData:getEnableDrawUid without seats");
  for (const auto& cards : playerCardsDataArr_) {
    if (cards->getEnableDraw() || cards->getEnableGangDraw()) return cards->getUid();
  }
  return std::nullopt;
}

int SeatData::getTickTime() const {
  // A room row without its action time counts as a round without a room.
  const RoomData* room = getRoomData();
  return room && room->getActionTime() > 0 ? room->getActionTime() : 10;
}

bool SeatData::hasAnyOneShang() const {
  for (const auto& cards : playerCardsDataArr_) {
    if (!cards->getPairDataArr().empty()) return true;
  }
  return false;
}

std::string SeatData::getFromListName(const std::optional<std::vector<int>>& uids) const {
  if (!uids) return "";
  // Three uids are shortened to one fixed phrase for three players; other counts list the
  // direction names one after another, and no list at all gives an empty text.
  if (uids->size() == 3) return "三家";
  std::string text;
  for (int uid : *uids) {
    if (!text.empty()) text += "、";
    text += getFromNameWithUid(uid);
  }
  return text;
}

std::string SeatData::getFromNameWithUid(int uid) const {
  const std::optional<int> direction = getDirectionWithUid(uid);
  return direction ? getSeatDirectionName(*direction) : "";
}

// ---- seats ----

SeatPlayerDataPtr SeatData::getPlayerDataWithUid(int uid) const {
  auto it = playerByUid_.find(uid);
  return it == playerByUid_.end() ? nullptr : it->second;
}

std::shared_ptr<SeatPlayerCardsData> SeatData::getPlayerCardsDataWithUid(int uid) const {
  auto it = cardsByUid_.find(uid);
  return it == cardsByUid_.end() ? nullptr : it->second;
}

const MjPlayerCardsSource* SeatData::RoundSource::getPlayerCardsDataWithUid(int uid) const {
  // The raw pointer is only borrowed: it stays valid while cardsByUid_ keeps the hand, not because
  // of the temporary shared pointer, which ends here.
  return round_.getPlayerCardsDataWithUid(uid).get();
}

std::optional<int> SeatData::getPositionWithUid(int uid) const {
  auto player = getPlayerDataWithUid(uid);
  if (!player) {
    printInfo("SeatData:getPositionWithUid uid %d is not seated", uid);
    return std::nullopt;
  }
  return player->getPosition();
}

std::optional<int> SeatData::getDirectionWithUid(int uid) const {
  auto player = getPlayerDataWithUid(uid);
  if (!player) {
    printInfo("SeatData:getDirectionWithUid uid %d is not seated", uid);
    return std::nullopt;
  }
  // This can be -1, the mark initDirection sets when no direction was found, so a value does not
  // always name a side of the table.
  return player->getDirection();
}

std::optional<int> SeatData::getUidWithPosition(int position) const {
  for (const auto& player : playerDataArr_) {
    if (player->getPosition() == position) return player->getUid();
  }
  return std::nullopt;
}

std::optional<int> SeatData::getUidWithDirection(int direction) const {
  auto player = getPlayerDataWithDirection(direction);
  if (!player) return std::nullopt;
  return player->getUid();
}

SeatPlayerDataPtr SeatData::getPlayerDataWithDirection(int direction) const {
  for (const auto& player : playerDataArr_) {
    if (player->getDirection() == direction) return player;
  }
  return nullptr;
}

std::shared_ptr<SeatPlayerCardsData> SeatData::getPlayerCardsDataWithDirection(int direction) const {
  for (const auto& cards : playerCardsDataArr_) {
    if (cards->getDirection() == direction) return cards;
  }
  return nullptr;
}

std::shared_ptr<SeatPlayerCardsData> SeatData::getPlayerCardsDataWithPosition(int position) const {
  for (const auto& cards : playerCardsDataArr_) {
    if (cards->getPosition() == position) return cards;
  }
  return nullptr;
}

bool SeatData::getIsPlayingWithUid(int uid) const {
  auto cards = getPlayerCardsDataWithUid(uid);
  // Both levels must agree: the round has to be in play and this hand still playing in it.
  return getIsPlaying() && cards && cards->getIsPlaying();
}

bool SeatData::getIsGiveUpWithUid(int uid) const {
  auto cards = getPlayerCardsDataWithUid(uid);
  return cards && cards->getChargeStatus() == ChargeStatus::kGiveUp;
}

bool SeatData::getIsWinEndWithUid(int uid) const {
  auto cards = getPlayerCardsDataWithUid(uid);
  return cards && cards->getChargeStatus() == ChargeStatus::kWinEnd;
}

// No value means the uid is not seated, which differs from false for a seated player who is not
// ready.
std::optional<bool> SeatData::getIsReadyWithUid(int uid) const {
  auto player = getPlayerDataWithUid(uid);
  if (!player) return std::nullopt;
  return player->getReady();
}

bool SeatData::getIsHostWithUid(int uid) const {
  auto cards = getPlayerCardsDataWithUid(uid);
  // The first test is false for an unseated uid, so cards is never null when it is read; keep this
  // order.
  return getIsPlayingWithUid(uid) && cards->getHost();
}

bool SeatData::getTingWithUid(int uid) const {
  auto cards = getPlayerCardsDataWithUid(uid);
  return cards && cards->getTing();
}

long long SeatData::getGoldWithUid(int uid) const {
  auto player = getPlayerDataWithUid(uid);
  return player ? player->getGold() : 0;
}

long long SeatData::getSettleGoldWithUid(int uid) const {
  auto player = getPlayerDataWithUid(uid);
  return player ? player->getSettleGold() : 0;
}

std::optional<int> SeatData::getNeedAutoDiscardUid() const {
  if (playerCardsDataArr_.empty()) printInfo("SeatData:getNeedAutoDiscardUid without seats");
  for (const auto& cards : playerCardsDataArr_) {
    if (cards->getNeedAutoDiscard()) return cards->getUid();
  }
  return std::nullopt;
}

int SeatData::getRobotPlayerCount() const {
  int count = 0;
  for (const auto& player : playerDataArr_) count += player->getRobot() ? 1 : 0;
  return count;
}

void SeatData::updateGold(const pf::Table& change) {
  const std::optional<int> uid = pf::TableReader::fieldAs<int>(change, "uid");
  const std::optional<long long> gold = pf::TableReader::fieldAs<long long>(change, "gold");
  auto player = uid ? getPlayerDataWithUid(*uid) : nullptr;
  // The amount replaces the balance and is not added to it: a player with 500 and a gold field of
  // 300 ends at 300. A change without uid or gold, or for an unseated uid, is ignored.
  if (player && gold) player->setGold(*gold);
}

std::optional<std::vector<int>> SeatData::getEnableActionArrWithUid(int uid) const {
  // No value means that it is not a moment for buttons, while an empty list means the seat has
  // none to press. This test also makes sure the hand exists before the next line uses it.
  if (status_ != kSeatPlaying || !getIsPlayingWithUid(uid)) return std::nullopt;
  return getPlayerCardsDataWithUid(uid)->getEnableActionArr();
}

bool SeatData::getIsXiaJiaoWithUid(int uid) const {
  auto cards = getPlayerCardsDataWithUid(uid);
  return cards && cards->getIsXiaJiao();
}

int SeatData::getCurWinsWithUid(std::optional<int> uid) const {
  // Without a uid the question is about the own seat; an unseated uid counts as 0 wins.
  auto player = getPlayerDataWithUid(uid.value_or(getSelfUid()));
  return player ? player->getCurWins() : 0;
}

// ---- table form ----

std::string SeatData::tostring() const {
  pf::Table text = {{"bid", bid_}, {"status", status_}, {"room", room_}, {"gameId", gameId_}};
  pf::Table cards = pf::Table::array();
  for (const auto& seat : playerCardsDataArr_) cards.push_back(seat->tostring());
  text["playerCards"] = cards;
  text["lastActionStr"] = lastActionData_ ? lastActionData_->tostring() : "";
  text["exLastActionStr"] = exLastActionData_ ? exLastActionData_->tostring() : "";
  return text.dump();
}

pf::Table SeatData::roomTable() const {
  // The stored game is rebuilt by its room id: the variant and the seats come from the room.
  if (const RoomData* record = getRoomData()) {
    return {{"hall", record->getHallId()}, {"room", record->getRoomId()}, {"base", record->getBase()},
            {"actionTime", record->getActionTime()}};
  }
  pf::Table room = pf::Table::object();
  // Without a catalogue room, the received table is cut down to the same four keys. A key it lacks
  // stays missing and is not filled with a default.
  for (const char* key : {"hall", "room", "base", "actionTime"}) {
    if (room_.is_object() && room_.contains(key)) room[key] = room_[key];
  }
  return room;
}

// The keys must match those the constructor reads, or a stored round loses the field when it is
// loaded again. Players, hands, actions and the task are written from their live records, not from
// the tables they were read from.
pf::Table SeatData::toTable() const {
  pf::Table table = pf::Table::object();
  table["bid"] = bid_;
  table["status"] = status_;
  table["room"] = roomTable();
  table["gameId"] = gameId_;
  pf::Table players = pf::Table::array();
  for (const auto& player : playerDataArr_) players.push_back(player->toTable());
  table["players"] = players;
  pf::Table cards = pf::Table::array();
  for (const auto& seat : playerCardsDataArr_) cards.push_back(seat->toTable());
  table["playerCards"] = cards;
  if (lastActionData_) table["lastAction"] = lastActionData_->toTable();
  if (exLastActionData_) table["exLastAction"] = exLastActionData_->toTable();
  // If no time was ever set, the current one is written, so the field is present in each stored
  // round.
  table["lastTime"] = lastTime_.value_or(VKTime::GetCurrentTime());
  if (beClearUids_) table["beClearUids"] = *beClearUids_;
  // These settlements are passed on just as they were read, since this class does not parse them.
  if (!realTimeSettles_.is_null()) table["realTimeSettles"] = realTimeSettles_;
  if (minGold_) table["minGold"] = *minGold_;
  if (taskData_) table["task"] = taskData_->toTable();
  return table;
}

}  // namespace mj
