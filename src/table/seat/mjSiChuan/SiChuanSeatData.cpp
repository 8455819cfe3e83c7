/*
 * Runs a Sichuan round: the void-suit phase, play that goes on after a win, the payments made
 * along the way and the closing checks when the wall runs out. An action passes through
 * coroutineAction, whose commit step settles wins and kongs, ends the round once at most one seat
 * is playing, and otherwise picks who goes on. Payments collect in realTimeSettleDataArr_, which
 * also feeds the totals, the view rows and the saved table. A seat that runs out of gold may be
 * set to charge, and the turn after a win is held back until confirmLose has cleared the last such
 * seat.
 */
#include "table/seat/mjSiChuan/SiChuanSeatData.h"

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "table/seat/ChargeStatusConfig.h"
#include "table/seat/SeatActionCoroutine.h"
#include "table/seat/SeatLocalGame.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatStatisticsView.h"
#include "table/seat/SeatVariantRegistry.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjCardId.h"
#include "table/seat/mjSiChuan/SiChuanDealCardManager.h"
#include "table/seat/mjSiChuan/SiChuanSeatLocalSettleData.h"
#include "rules/mjSiChuan/SiChuanMjData.h"
#include "rules/mjSiChuan/SiChuanPointDataBase.h"
#include "services/models/st/STManager.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"

namespace mj {

namespace A = MjAction;

// Just the raw records are kept here; initRealTimeSettle builds them later, because their view
// rows need the round's players.
SiChuanSeatData::SiChuanSeatData(const pf::Table& seatTable) : SeatData(seatTable) {
  if (seatTable.is_object() && seatTable.contains("realTimeSettles")) realTimeSettles_ = seatTable["realTimeSettles"];
}

std::vector<int> SiChuanSeatData::getClassCardIds() {
  std::vector<int> ids;
  for (int id = WAN_1; id <= TONG_9; ++id) ids.push_back(id);
  return ids;
}

std::shared_ptr<PointDataBase> SiChuanSeatData::createPointData(int id) { return SiChuanPointDataBase::create(id); }

pf::Table SiChuanSeatData::createSingleGame(int gameType, int uid, const pf::Table& gameRoom) {
  const SeatVariant* variant = SeatVariantRegistry::find(gameType);
  if (!variant) return pf::Table();
  pf::Table table = SeatLocalGame::createSingleGame(*variant, uid, gameRoom);
  // The round starts in the void-suit phase, the one status from which lack() can open play.
  table["status"] = kSeatLack;
  return table;
}

void SiChuanSeatData::printRefusedHand(const std::string& error) {
  printInfo("SiChuanSeatData: a hand table is refused: %s", error.c_str());
}

// ---------------------------------------------------------------- construction

void SiChuanSeatData::initData() {
  // The base runs first because the records are matched against the player array.
  SeatData::initData();
  initRealTimeSettle();
}

void SiChuanSeatData::initRealTimeSettle() {
  // Clearing first keeps a second init from doubling the records.
  realTimeSettleDataArr_.clear();
  if (realTimeSettles_.is_array()) {
    for (const pf::Table& table : realTimeSettles_) {
      if (auto record = SiChuanRealTimeSettleData::createWithTable(table)) realTimeSettleDataArr_.push_back(record);
    }
  }
  if (realTimeSettleDataArr_.empty() || getPlayerDataArr().empty()) return;
  for (const auto& record : realTimeSettleDataArr_) {
    record->initSettlePlayerData(*this);
    // The stored gold already holds the record; only the round's running sum is rebuilt.
    for (const auto& player : getPlayerDataArr()) player->initRealTimeSettle(record.get());
  }
}

void SiChuanSeatData::initLastActionData() {
  SeatData::initLastActionData();
  const SeatActionDataPtr& last = getLastActionData();
  // When a rebuilt table stopped on a win and no seat is waiting to charge, the next player is
  // worked out again and the action is handed to the seats. If a seat is still charging,
  // confirmLose does this later.
  if (!last || !last->isWinAction() || !getIsAllConfirmLose()) return;
  last->setNextUids(getWinNextUids(last));
  for (const auto& cards : getPlayerCardsDataArr()) cards->didAction(last.get(), false);
}

pf::Table SiChuanSeatData::toTable() const {
  pf::Table table = SeatData::toTable();
  pf::Table records = pf::Table::array();
  // The saved list comes from the built records, so payments added since loading are included.
  for (const auto& record : realTimeSettleDataArr_) records.push_back(record->toTable());
  table["realTimeSettles"] = records;
  return table;
}

std::shared_ptr<MjData> SiChuanSeatData::newMjData(int winnerUid, std::optional<int> fromUid, CardDataPtr winCard,
                                                   int winAction) const {
  return MjData::createWithSeatData<SiChuanMjData>(getRoundSource(), winnerUid, fromUid, std::move(winCard),
                                                   winAction);
}

std::shared_ptr<SeatPlayerCardsData> SiChuanSeatData::newPlayerCardsData(const pf::Table& table) const {
  return makeCards<SiChuanSeatPlayerCardsData>(table);
}

std::shared_ptr<DealCardManager> SiChuanSeatData::getDealCardManager(const std::string& configFilePath) const {
  return std::make_shared<SiChuanDealCardManager>(configFilePath);
}

std::shared_ptr<SeatLocalSettleData> SiChuanSeatData::newSeatLocalSettleData() const {
  return SiChuanSeatLocalSettleData::createWithSeatData(this);
}

// ---------------------------------------------------------------- seats

std::shared_ptr<SiChuanSeatPlayerCardsData> SiChuanSeatData::getSiChuanCardsWithUid(int uid) const {
  // Null when the uid has no seat or the seat's cards are of another class.
  return std::dynamic_pointer_cast<SiChuanSeatPlayerCardsData>(getPlayerCardsDataWithUid(uid));
}

std::vector<std::shared_ptr<SiChuanSeatPlayerCardsData>> SiChuanSeatData::getSiChuanCardsArr() const {
  std::vector<std::shared_ptr<SiChuanSeatPlayerCardsData>> seats;
  for (const auto& cards : getPlayerCardsDataArr()) {
    if (auto own = std::dynamic_pointer_cast<SiChuanSeatPlayerCardsData>(cards)) seats.push_back(own);
  }
  return seats;
}

int SiChuanSeatData::getPlayingCount() const {
  int count = 0;
  for (const auto& cards : getPlayerCardsDataArr()) count += cards->getIsPlaying() ? 1 : 0;
  return count;
}

// A seat with no choice yet, or with a value of 0 or less, counts as still choosing.
bool SiChuanSeatData::getIsAllLack() const {
  for (const auto& cards : getPlayerCardsDataArr()) {
    if (cards->getLack().value_or(0) <= 0) return false;
  }
  return true;
}

// A seat that gave up does not hold the round; kCharge is the one status that does.
bool SiChuanSeatData::getIsAllConfirmLose() const {
  for (const auto& cards : getPlayerCardsDataArr()) {
    if (cards->getChargeStatus() == ChargeStatus::kCharge) return false;
  }
  return true;
}

void SiChuanSeatData::lack(int uid, int suitType) {
  auto cards = getPlayerCardsDataWithUid(uid);
  if (!cards) return;
  cards->lack(suitType);
  // Only the phase's last choice opens play: a choice repeated once play runs changes the suit
  // but hands out no second game start.
  if (getStatus() != kSeatLack || !getIsAllLack()) return;
  // The last void suit opens play: the banker gets its first turn.
  setStatus(kSeatPlaying);
  for (const auto& seat : getPlayerCardsDataArr()) seat->didAction(getLastActionData().get(), false);
}

// Records a player's answer to running out of gold. A refusal by the player data or by the cards
// stops here, and nothing more happens while another seat is still charging. The last answer
// either ends the round, when at most one seat plays on, or resumes it.
void SiChuanSeatData::confirmLose(int uid, bool lose, std::optional<long long> gold) {
  bool accepted = true;
  if (auto player = getPlayerDataWithUid(uid)) accepted = player->confirmLose(lose, gold);
  if (!accepted) return;
  auto cards = getPlayerCardsDataWithUid(uid);
  if (!cards || !cards->confirmLose(lose)) return;
  if (!getIsAllConfirmLose() || getStatus() != kSeatPlaying) return;
  initPlayerCardsDataLeftUid();
  if (getPlayingCount() <= 1) {
    endSettle(false);
    return;
  }
  const SeatActionDataPtr& last = getLastActionData();
  // commitSiChuanAction left the next player open while someone was charging, so it is filled in
  // before the seats receive the action again.
  if (last && last->isWinAction()) last->setNextUids(getWinNextUids(last));
  for (const auto& seat : getPlayerCardsDataArr()) seat->didAction(last.get(), false);
}

// Picks the one seat that plays next after a win. With a single winner the search starts at the
// seat after it; with several it starts at the seat the action came from, that seat included.
// Seats no longer playing are passed over, and the result is empty when none is left or someone is
// still charging.
std::vector<int> SiChuanSeatData::getWinNextUids(const SeatActionDataPtr& action) const {
  if (!action || !getIsAllConfirmLose()) return {};
  const auto& wins = action->getWinDataArr();
  if (!wins || wins->empty()) {
    printInfo("SiChuanSeatData:getWinNextUids without win records");
    return {};
  }
  int start = 0;
  if (wins->size() == 1) {
    const auto position = getPositionWithUid(wins->front()->getUid());
    start = position ? *position + 1 : 2;
  } else {
    start = getPositionWithUid(action->getFromUid()).value_or(1);
  }
  const int players = getPlayerCount();
  for (int step = 0; step < players; ++step) {
    // Positions count from 1, so the sum is shifted to zero before wrapping. With four players and
    // a winner at position 4, start is 5 and the first seat tried is (5 - 1 + 0) % 4 + 1 = 1.
    const int position = (start - 1 + step) % players + 1;
    auto cards = getPlayerCardsDataWithPosition(position);
    if (cards && cards->getIsPlaying()) return {cards->getUid()};
  }
  return {};
}

std::vector<int> SiChuanSeatData::ai_beChowWinCardIdList(SeatPlayerCardsData& hand) const {
  if (!getEnableWinMore()) return {};
  return SeatData::ai_beChowWinCardIdList(hand);
}

// ---------------------------------------------------------------- applying actions

std::shared_ptr<MjStepTask> SiChuanSeatData::coroutineAction(const SeatActionDataPtr& action) {
  // The steps run after this function has returned, so the flag lives on the heap: commit writes
  // it and handToSeat reads it for the seats that follow.
  auto clearOnly = std::make_shared<bool>(false);
  SeatActionCoroutine::Steps steps;
  steps.handToAllSeats = [this, action] { return handActionToAllSeats(action); };
  steps.commit = [this, action, clearOnly] { return commitSiChuanAction(action, *clearOnly); };
  steps.seatCount = getPlayerCardsDataArr().size();
  steps.handToSeat = [this, action, clearOnly](std::size_t i) {
    const auto& seats = getPlayerCardsDataArr();
    // The seat count was taken when the steps were built, so the index is checked against the
    // current array.
    if (i < seats.size()) seats[i]->didAction(action.get(), *clearOnly);
  };
  steps.finish = [this, action] {
    // A draw that brings no card means the wall is empty, which ends the round as a flow.
    if (action->isDrawAction() && !action->getFirstCard()) didFlow();
  };
  return std::make_shared<SeatActionCoroutine>(std::move(steps));
}

// Returns true when at most one seat is still playing, after making sure the round is settled.
// Otherwise clearOnly tells the seat steps whether a player still has to charge.
bool SiChuanSeatData::commitSiChuanAction(const SeatActionDataPtr& action, bool& clearOnly) {
  // This comes first because realTimeSettle reads the action back through getLastActionData.
  takeAsLastAction(action);
  const bool win = action->isWinAction();
  if (win || action->isGangAction()) realTimeSettle();
  if (win && !getEnableWinMore()) initPlayerCardsDataLeftUid();
  if (getPlayingCount() <= 1) {
    // The round may already have ended by now; the check prevents a second final settlement.
    if (getStatus() != kSeatEnd) endSettle(false);
    return true;
  }
  // Read after the payments, since didAddRealTimeSettle may just have set a seat to charge. Asked
  // earlier, the next player would be chosen too soon.
  clearOnly = !getIsAllConfirmLose();
  if (!clearOnly && win) action->setNextUids(getWinNextUids(action));
  return false;
}

// ---------------------------------------------------------------- running settlement

void SiChuanSeatData::realTimeSettle() {
  if (!getIsLocalSettle()) return;
  const SeatActionDataPtr& last = getLastActionData();
  if (!last) return;
  if (last->getWinDataArr() && !last->getWinDataArr()->empty()) {
    // With several records from one win, all are applied before the balances are checked, so the
    // zero floor and the charge status follow from the combined result.
    for (const auto& record : SiChuanRealTimeSettleData::createWinWithSeatData(this, last)) {
      addWeakGameRealTimeSettle(record);
    }
    didAddRealTimeSettle();
    if (last->getAction() == A::kQiangGangWin || last->getAction() == A::kDiscardGangWin) {
      // The kong before the win is paid back.
      for (auto it = realTimeSettleDataArr_.rbegin(); it != realTimeSettleDataArr_.rend(); ++it) {
        if (!(*it)->isGangAction()) continue;
        if (auto refund = SiChuanRealTimeSettleData::createTuiShui(this, *it)) {
          addWeakGameRealTimeSettle(refund);
          didAddRealTimeSettle();
        }
        break;
      }
    }
    savePlayer();
  } else if (last->isGangAction()) {
    if (auto record = SiChuanRealTimeSettleData::createGangWithSeatData(this, last)) {
      addWeakGameRealTimeSettle(record);
      didAddRealTimeSettle();
      savePlayer();
    }
  }
}

// Asks the seat driver only when it exists: looking it up would build one.
bool SiChuanSeatData::isRestoring() const {
  if (!gMgr().hasManager(kSeatManagerPath)) return false;
  auto manager = gMgr().getSeatManager();
  return manager && manager->getIsRestoringForWeakGame();
}

void SiChuanSeatData::reportRecord(const SiChuanRealTimeSettleData& record) const {
  STManager* statistics = gVKSTMgr();
  if (!statistics) return;
  // Rows are keyed by uid as text, so a second row for the same uid would replace the first.
  pf::Table rows = pf::Table::object();
  for (const auto& row : record.getSettles().value_or(std::vector<SiChuanRealTimeSettleData::Settle>{})) {
    rows[std::to_string(row.uid)] = {{"status", row.status}, {"deltaGold", row.deltaGold}};
  }
  pf::Table settlement = record.toTable();
  settlement["rows"] = rows;
  statistics->stLESeatRealSettle(SeatStatisticsView::of(*this), settlement);
}

// Applies a payment worked out on the client. The players take the record before their gold is
// read, so a player brought to 0 or below by it counts as cleared, provided the local player is
// among the receivers. During a restore the record is still stored and reported, but no event goes
// out. Callers follow up with didAddRealTimeSettle.
void SiChuanSeatData::addWeakGameRealTimeSettle(const SiChuanRealTimeSettleDataPtr& record) {
  if (!record) {
    printInfo("SiChuanSeatData:addWeakGameRealTimeSettle without a record");
    return;
  }
  realTimeSettleDataArr_.push_back(record);
  const bool selfWon = record->getStatusWithUid(getSelfUid()) == kWinStatus;
  for (const auto& player : getPlayerDataArr()) {
    player->realTimeSettle(record.get());
    if (selfWon && player->getGold() <= 0) addBeClearUid(player->getUid());
  }
  reportRecord(*record);
  if (!isRestoring()) sendMsg(EVENT_ON_REAL_TIME_SETTLE, BusPayload(pf::Table{{"data", record->toTable()}}, record));
}

// Tests a pushed settlement without changing the round. It fails when the table has no rows field
// or when a row names a uid that is not at this table; a list that is present but empty passes.
bool SiChuanSeatData::checkRealTimeSettle(const pf::Table& settle) {
  auto record = SiChuanRealTimeSettleData::createWithTable(settle);
  if (!record || !record->getSettles()) return false;
  for (const auto& row : *record->getSettles()) {
    if (!getPlayerDataWithUid(row.uid)) return false;
  }
  return true;
}

void SiChuanSeatData::addRealTimeSettle(const pf::Table& settle) {
  addRealTimeSettleRecord(SiChuanRealTimeSettleData::createWithTable(settle));
}

void SiChuanSeatData::addRealTimeSettleRecord(const SiChuanRealTimeSettleDataPtr& record) {
  if (!record) {
    printInfo("SiChuanSeatData:addRealTimeSettle without a record");
    return;
  }
  // Unlike the client's builders, createWithTable leaves the view rows to be built here, before
  // listeners receive the record. The players' realTimeSettle is not called on this path.
  record->initSettlePlayerData(*this);
  realTimeSettleDataArr_.push_back(record);
  reportRecord(*record);
  sendMsg(EVENT_ON_REAL_TIME_SETTLE, BusPayload(pf::Table{{"data", record->toTable()}}, record));
  didAddRealTimeSettle();
}

// Brings balances and seat status in line after payments; tables that allow negative gold skip it
// entirely. The balance is read before it is raised to zero, so a player at -30 ends with 0 and is
// still recognised below as out of gold.
void SiChuanSeatData::didAddRealTimeSettle() {
  if (getEnableSettleNegative()) return;
  bool changed = false;
  for (const auto& player : getPlayerDataArr()) {
    const long long gold = player->getGold();
    if (gold < 0) player->setGold(0);
    // For the local player a running loss is passed on as a positive amount: a sum of -500 gives a
    // minimum of 500.
    if (player->getUid() == getSelfUid() && player->getSettleGold() < 0) setMinGold(-player->getSettleGold());
    auto cards = getSiChuanCardsWithUid(player->getUid());
    if (getStatus() != kSeatPlaying || gold > 0 || !cards) continue;
    // A seat that gave up is not asked again, and one already marked by the flow checks is not
    // asked to charge either.
    if (cards->getChargeStatus() == ChargeStatus::kGiveUp || cards->getIsHuaZhu().value_or(false) ||
        cards->getIsDaJiao().value_or(false)) {
      continue;
    }
    cards->setChargeStatus(ChargeStatus::kCharge);
    changed = true;
  }
  // One event covers all seats changed in this pass, and none is sent during a restore.
  if (changed && !isRestoring()) sendMsg(EVENT_CHANGE_CHARGE_STATUS);
}

// Records in which the player has no row add nothing to the sum.
long long SiChuanSeatData::getRealTimeSettleTotalWithUid(int uid) const {
  long long total = 0;
  for (const auto& record : realTimeSettleDataArr_) total += record->getDeltaGoldWithUid(uid).value_or(0);
  return total;
}

std::vector<SiChuanRealTimeSettlePlayerDataPtr> SiChuanSeatData::getRealTimeSettleListWithUid(int uid) const {
  std::vector<SiChuanRealTimeSettlePlayerDataPtr> rows;
  for (const auto& record : realTimeSettleDataArr_) {
    if (auto row = record->getSettlePlayerDataWithUid(uid)) rows.push_back(row);
  }
  return rows;
}

// ---------------------------------------------------------------- the flow

void SiChuanSeatData::didFlow() {
  if (getIsLocalSettle()) {
    // The order matters: chaDaJiao leaves out seats marked by chaHuaZhu, and tuiShui reads the
    // marks of both to tell who refunds.
    chaHuaZhu();
    chaDaJiao();
    tuiShui();
  }
  // Unlike other drawn games, the flow has moved gold: the players' gold decides whether the table
  // stays together.
  endSettle(false);
}

void SiChuanSeatData::applyLocal(const SiChuanRealTimeSettleDataPtr& record) {
  // A builder may give no record, in which case balances and seat status stay untouched.
  if (!record) return;
  addWeakGameRealTimeSettle(record);
  didAddRealTimeSettle();
}

void SiChuanSeatData::chaHuaZhu() {
  std::vector<int> pigs, others;
  for (const auto& cards : getSiChuanCardsArr()) {
    if (!cards->getIsPlaying()) continue;
    (cards->chaHuaZhu() ? pigs : others).push_back(cards->getUid());
  }
  // Both sides are needed: if all playing seats fail the check, or none does, no payment arises.
  if (!pigs.empty() && !others.empty()) applyLocal(SiChuanRealTimeSettleData::createHuaZhuWithSeatData(this, pigs, others));
}

void SiChuanSeatData::chaDaJiao() {
  std::vector<int> unready, ready;
  for (const auto& cards : getSiChuanCardsArr()) {
    // Seats caught by the previous check take no part here, neither paying nor receiving. With one
    // such seat, one unready and two ready, the unready seat alone pays the two ready ones.
    if (!cards->getIsPlaying() || cards->getIsHuaZhu().value_or(false)) continue;
    (cards->chaDaJiao() ? unready : ready).push_back(cards->getUid());
  }
  if (!unready.empty() && !ready.empty()) {
    applyLocal(SiChuanRealTimeSettleData::createDaJiaoWithSeatData(this, unready, ready));
  }
}

// Splits the playing seats into those that failed either check and those that passed both; the
// first group refunds. The whole list of records so far is handed over, as the refund is worked
// out from earlier payments.
void SiChuanSeatData::tuiShui() {
  std::vector<int> refunders, receivers;
  for (const auto& cards : getSiChuanCardsArr()) {
    if (!cards->getIsPlaying()) continue;
    const bool refunds = cards->getIsHuaZhu().value_or(false) || cards->getIsDaJiao().value_or(false);
    (refunds ? refunders : receivers).push_back(cards->getUid());
  }
  if (!refunders.empty() && !receivers.empty()) {
    applyLocal(SiChuanRealTimeSettleData::createTuiShuiWithSeatData(this, realTimeSettleDataArr_, refunders, receivers));
  }
}

}  // namespace mj
