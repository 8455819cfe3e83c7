/*
 * Deals a single-play round and drives it without a screen. A request is checked against the
 * number of the last action, passed to the round to settle competing claims, and the winner is
 * queued and applied; the result is then announced on the message bus. The queue holds an action
 * until the round has finished with it, which blocks further requests meanwhile.
 */
#include "app/models/seat/ai/AiLocalSeatDriver.h"

#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/models/seat/SeatData.h"
#include "app/utils/Log.h"
#include "app/utils/MsgManager.h"
#include "platform/base/Random.h"

namespace mj {

namespace {

constexpr int kSingleFourHall = 102;
constexpr int kFirstRobotUid = -1001;

}  // namespace

AiLocalSeatDriver::AiLocalSeatDriver(std::shared_ptr<SeatData> round) : round_(std::move(round)) {}

pf::Table AiLocalSeatDriver::createSingleSeatTable(bool ownOnAutoPlay) {
  std::vector<int> wall;
  for (int id : SeatData::getClassCardIds()) {
    for (int copy = 0; copy < 4; ++copy) wall.push_back(id);
  }
  // Shuffles in place from the end, swapping each tile with one at or before its position.
  for (std::size_t i = wall.size() - 1; i > 0; --i) {
    std::swap(wall[i], wall[static_cast<std::size_t>(pf::random().next(0, static_cast<int>(i)))]);
  }
  const std::vector<int> uids = {kSelfRobotId, kFirstRobotUid, kFirstRobotUid - 1, kFirstRobotUid - 2};
  const int banker = uids[static_cast<std::size_t>(pf::random().next(0, 3))];
  pf::Table players = pf::Table::array();
  pf::Table cards = pf::Table::array();
  std::size_t next = 0;
  for (int uid : uids) {
    const bool robot = uid != kSelfRobotId;
    // The banker starts with 14 tiles and the others with 13, so 53 consecutive tiles leave the
    // front of the wall.
    const std::size_t count = uid == banker ? 14 : 13;
    std::vector<int> hand(wall.begin() + static_cast<long>(next), wall.begin() + static_cast<long>(next + count));
    next += count;
    players.push_back({{"uid", uid}, {"isRobot", robot}, {"online", true}, {"gold", 100000}});
    // Only the own seat can start on auto-play; robots get host false whatever the argument.
    cards.push_back({{"uid", uid}, {"isRobot", robot}, {"ready", true}, {"host", !robot && ownOnAutoPlay},
                     {"handList", hand}});
  }
  return {{"bid", banker},
          {"status", kSeatPlaying},
          {"gameId", 1},
          {"room", {{"hall", kSingleFourHall}, {"room", 1}, {"base", 1}}},
          {"players", players},
          {"playerCards", cards},
          {"lastAction", {{"action", 1}, {"number", 1}}}};
}

// Counts as 0 before the first action, so the first request must then carry number 1.
int AiLocalSeatDriver::lastNumber() const {
  const SeatActionDataPtr& last = round_->getLastActionData();
  return last ? last->getNumber() : 0;
}

// The number must be exactly one above the last action's: after action 7 only 8 is accepted, and a
// late 7 or an early 9 just raises the refused count.
void AiLocalSeatDriver::requestAction(const SeatActionDataPtr& action, int number) {
  // An answer computed for a state that has moved on is refused.
  if (!action || number != lastNumber() + 1 || round_->getStatus() != kSeatPlaying || !queue_.empty()) {
    ++refused_;
    return;
  }
  action->setNumber(number);
  round_->willRequestAction(action, number);
  SeatActionDataPtr winner = round_->competeAction(action);
  if (!winner) return;  // the claim window stays open
  // Queues a new record built from the winner's table, which may be another seat's action than the
  // one just requested.
  queue_.push_back(SeatActionData::create(winner->toTable()));
  applyNext();
}

void AiLocalSeatDriver::applyNext() {
  if (queue_.empty() || round_->getIsActing()) return;
  SeatActionDataPtr next = queue_.front();
  // The callback uses this driver, so the driver must outlive an action still in progress. The
  // entry is popped only there, keeping hasTmpActionData true until the round reports back.
  round_->action(next, [this](bool ok) {
    queue_.pop_front();
    if (!ok) {
      printInfo("AiLocalSeatDriver: an action was refused by the round");
      return;
    }
    ++applied_;
    // The action goes out before the end of the round, so listeners hear of the last move first.
    sendMsg(EVENT_PUBLISH_LAST_ACTION, pf::Table{{"actionData", round_->getLastActionData()->toTable()}});
    if (round_->getStatus() == kSeatEnd) sendMsg(EVENT_SEAT_END);
  });
}

void AiLocalSeatDriver::requestLack(int uid, int suitType) {
  if (auto hand = round_->getPlayerCardsDataWithUid(uid)) hand->lack(suitType);
  sendMsg(EVENT_PUBLISH_LACK, pf::Table{{"uid", uid}});
}

void AiLocalSeatDriver::requestConfirmLose(int uid, bool giveUp, long long) {
  if (auto hand = round_->getPlayerCardsDataWithUid(uid)) hand->confirmLose(giveUp);
  sendMsg(EVENT_PUBLISH_CONFIRM_LOSE, pf::Table{{"uid", uid}});
}

void AiLocalSeatDriver::requestHost(int uid) {
  round_->host(uid);
  sendMsg(EVENT_PUBLISH_HOST, pf::Table{{"uid", uid}});
}

// Bypasses the queue and the claim competition; it takes the next number itself and passes on the
// round's answer.
bool AiLocalSeatDriver::immediateAction(const SeatActionDataPtr& action) {
  if (!action) return false;
  action->setNumber(lastNumber() + 1);
  return round_->immediateActionData(action);
}

}  // namespace mj
