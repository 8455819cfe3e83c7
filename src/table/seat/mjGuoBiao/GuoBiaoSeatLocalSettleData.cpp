/*
 * Turns a finished national-standard round into a settlement record with a row per seat. Both
 * public builders end in buildRecord, which walks the seats in a fixed direction order, fills the
 * shared part of each row and leaves the outcome to a callback. For a win, the points are worked
 * out first, then converted into gold moves, and last written to the rows with the labels and the
 * winning patterns. Maps keyed by uid carry the results between these steps, and a uid missing
 * from a map gets a default instead of causing a failure.
 */
#include "table/seat/mjGuoBiao/GuoBiaoSeatLocalSettleData.h"

#include <cmath>
#include <functional>
#include <vector>

#include "services/configs/IdConfig.h"
#include "table/seat/SeatData.h"
#include "rules/mahjongLogic/MjAction.h"
#include "table/seat/mjGuoBiao/GuoBiaoSeatLocalSettlePlayerData.h"

namespace mj {

namespace {

// The order here is the order of the rows in the record. With two players the opponent sits
// opposite, so the right and left directions are not asked for.
std::vector<int> settleDirections(const SeatData& round) {
  if (round.getPlayerCount() == 2) return {kBottomIndex, kTopIndex};
  return {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex};
}

long long valueOr(const GuoBiaoSeatLocalSettleData::IntMap& map, int uid, long long fallback) {
  const auto found = map.find(uid);
  return found == map.end() ? fallback : found->second;
}

// Without a room the base is 0, which makes every loss computed from it 0 as well.
long long roomBase(const SeatData& round) {
  const RoomData* room = round.getRoomData();
  return room ? room->getBase() : 0;
}

// Identity, hand and multipliers of a seat's row; money and patterns are the caller's.
GuoBiaoSeatLocalSettlePlayerDataPtr baseRow(const SeatPlayerData& player, const SeatPlayerCardsData& cards,
                                            int direction, long long doubleCount, long long taskTimes) {
  // addGold, deltaExp and addExp start at 0, so a row whose callback sets no money still holds
  // defined values.
  pf::Table fields = {{"uid", player.getUid()},
                      {"sex", player.getSex()},
                      {"titleId", player.getTitleId()},
                      {"addGold", 0},
                      {"deltaExp", 0},
                      {"addExp", 0},
                      {"doubleCount", doubleCount},
                      {"taskTimes", taskTimes},
                      {"fromName", cards.getFromName()},
                      {"direction", direction}};
  fields.update(player.getProperties({"nickname", "icon", "newtitle", "arenaLv"}));
  auto row = SeatLocalSettlePlayerData::create<GuoBiaoSeatLocalSettlePlayerData>(fields);
  row->setHandCardDataArr(cards.getUIHandCardDataArr());
  row->setPairDataArr(cards.getPairDataArr());
  return row;
}

// One row per direction that has both a player and a hand, each completed by `fill`.
std::shared_ptr<GuoBiaoSeatLocalSettleData> buildRecord(
    const SeatData& round, const std::function<void(GuoBiaoSeatLocalSettlePlayerData&, const SeatPlayerData&)>& fill) {
  const auto doubleCounts = GuoBiaoSeatLocalSettleData::getDoubleCountMap(round);
  const auto taskTimes = GuoBiaoSeatLocalSettleData::getTaskTimesMap(round);
  SeatLocalSettleData::RowArr rows;
  for (int direction : settleDirections(round)) {
    const auto player = round.getPlayerDataWithDirection(direction);
    const auto cards = round.getPlayerCardsDataWithDirection(direction);
    // A row needs both the player's identity and the hand, so a direction lacking either is left
    // out and the record can be shorter than the direction list.
    if (!player || !cards) continue;
    const int uid = player->getUid();
    // The defaults are neutral: 0 doublings and a task multiplier of 1.
    auto row = baseRow(*player, *cards, direction, valueOr(doubleCounts, uid, 0), valueOr(taskTimes, uid, 1));
    fill(*row, *player);
    rows.push_back(std::move(row));
  }
  return std::make_shared<GuoBiaoSeatLocalSettleData>(round.getSelfUid(), round.getRoomData(), round.getModeType(),
                                                      std::move(rows));
}

}  // namespace

// The cap applies only where balances must not go negative: holding 300 against a loss of 800, the
// payer gives 300, otherwise the full 800.
long long GuoBiaoSeatLocalSettleData::enableLoseGold(const SeatData& round, long long gold, long long fullLoss) {
  if (round.getEnableSettleNegative()) return fullLoss;
  return std::min(gold, fullLoss);
}

GuoBiaoSeatLocalSettleData::IntMap GuoBiaoSeatLocalSettleData::getDoubleCountMap(const SeatData& round) {
  IntMap map;
  for (const auto& cards : round.getPlayerCardsDataArr()) map[cards->getUid()] = cards->getDouble();
  return map;
}

GuoBiaoSeatLocalSettleData::IntMap GuoBiaoSeatLocalSettleData::getDoubleTimesMap(const SeatData& round) {
  IntMap map;
  // Doublings are a count, so they become a power of two: 3 doublings give 8, none gives 1. A
  // negative count is raised to 0 first, because shifting by a negative amount is undefined.
  for (const auto& [uid, count] : getDoubleCountMap(round)) map[uid] = 1LL << std::max(0LL, count);
  return map;
}

std::map<int, bool> GuoBiaoSeatLocalSettleData::getTaskDoneMap(const SeatData& round) {
  std::map<int, bool> map;
  for (const auto& cards : round.getPlayerCardsDataArr()) map[cards->getUid()] = cards->getDoneTask();
  return map;
}

GuoBiaoSeatLocalSettleData::IntMap GuoBiaoSeatLocalSettleData::getTaskTimesMap(const SeatData& round) {
  // A task record without a multiplier (0 or missing) counts as 1: a completed task must never
  // wipe out the winner's points.
  long long taskTimes = 1;
  if (const auto& task = round.getTaskData(); task && task->getDouble() > 1) taskTimes = task->getDouble();
  IntMap map;
  for (const auto& [uid, done] : getTaskDoneMap(round)) map[uid] = done ? taskTimes : 1;
  return map;
}

std::map<int, SeatWinDataPtr> GuoBiaoSeatLocalSettleData::getWinDataDict(const SeatData& round,
                                                                         const SeatActionData& winAction) {
  (void)round;
  std::map<int, SeatWinDataPtr> dict;
  if (!winAction.getWinDataArr()) return dict;
  for (const auto& win : *winAction.getWinDataArr()) {
    // If a uid has several win records, the last one in the array is kept.
    if (win) dict[win->getUid()] = win;
  }
  return dict;
}

std::pair<GuoBiaoSeatLocalSettleData::IntMap, GuoBiaoSeatLocalSettleData::NameMap>
GuoBiaoSeatLocalSettleData::getWinPointMapAndWinActionName(const SeatData& round, const SeatActionData& winAction) {
  IntMap points;
  NameMap names;
  // Seeding each seat with 0 points and an empty label matters for the self-drawn branch below,
  // which charges exactly the seats found in this map.
  for (const auto& cards : round.getPlayerCardsDataArr()) {
    points[cards->getUid()] = 0;
    names[cards->getUid()] = "";
  }
  if (!winAction.getWinDataArr()) return {points, names};
  const IntMap doubleTimes = getDoubleTimesMap(round);
  const IntMap taskTimes = getTaskTimesMap(round);
  for (const auto& win : *winAction.getWinDataArr()) {
    if (!win) continue;
    const int winner = win->getUid();
    const int from = win->getFromUid();
    // Only the winner's own multipliers count. With 8 points, one doubling and a completed task
    // worth 2, the amount is 8 * 2 * 2 = 32. Self-drawn at a table of four, the three others lose
    // 32 each and the winner gains 96.
    const long long amount =
        static_cast<long long>(win->getAllPoint()) * valueOr(doubleTimes, winner, 1) * valueOr(taskTimes, winner, 1);
    if (win->getAction() == MjAction::kDrawWin || win->getAction() == MjAction::kGangDrawWin) {
      long long won = 0;
      for (auto& [uid, point] : points) {
        if (uid == winner) continue;
        point -= amount;
        names[uid] = "被自摸";
        won += amount;
      }
      points[winner] += won;
      names[winner] = "自摸";
    } else if (from != 0 && from != winner) {
      // Amounts accumulate, so a discard that several seats win on charges the discarder once per
      // winner. A win whose from uid is 0 or the winner itself names no payer and moves no points.
      points[from] -= amount;
      names[from] = "点炮";
      points[winner] += amount;
      names[winner] = "捉炮胡";
    }
  }
  return {points, names};
}

GuoBiaoSeatLocalSettleData::IntMap GuoBiaoSeatLocalSettleData::getGoldDeltaMap(const SeatData& round,
                                                                             const IntMap& points,
                                                                             std::map<int, bool>& cleared) {
  IntMap deltas;
  const long long base = roomBase(round);
  long long pot = 0;
  long long pointsLost = 0;
  for (const auto& [uid, point] : points) {
    // Losers are handled in a first pass because the winners' shares depend on the complete pot.
    // Seats at 0 points get no entry, and readers treat that as a delta of 0.
    if (point >= 0) continue;
    const auto player = round.getPlayerDataWithUid(uid);
    if (!player) continue;
    const long long lost = -point;
    const long long fullLoss = lost * base;
    const long long gold = player->getGold();
    // The mark depends on the full loss and not on what is paid, so it is also set where the
    // balance may go negative.
    if (gold < fullLoss) cleared[uid] = true;
    const long long paid = enableLoseGold(round, gold, fullLoss);
    deltas[uid] = -paid;
    pot += paid;
    pointsLost += lost;
  }
  // Take winners with 8 and 16 points, a loser at -24 and a base of 100. If the loser holds 1200
  // of the 2400 due and cannot go negative, a point is worth 1200 / 24 = 50, and the winners get
  // 400 and 800. With no points collected the share is 0, which also avoids dividing by zero.
  for (const auto& [uid, point] : points) {
    if (point <= 0) continue;
    // Every winner gets the same share of his points' worth when a payer falls short.
    deltas[uid] = pointsLost == 0 ? 0
                                  : static_cast<long long>(std::floor(static_cast<double>(point) *
                                                                          (static_cast<double>(pot) / pointsLost) +
                                                                      0.5));
  }
  return deltas;
}

std::shared_ptr<GuoBiaoSeatLocalSettleData> GuoBiaoSeatLocalSettleData::createWithSeatData(const SeatData* round) {
  if (!round) return nullptr;
  const SeatActionDataPtr& winAction = round->getLastActionData();
  // This test comes before the tile and room checks, so a drawn round gets its record even without
  // a room.
  if (!winAction || !winAction->isWinAction()) return createFlowWithSeatData(round);
  const CardDataPtr winCard = winAction->getFirstCard();
  if (!winCard) return nullptr;
  if (!round->getRoomData()) return nullptr;

  const auto [points, names] = getWinPointMapAndWinActionName(*round, *winAction);
  const auto winDict = getWinDataDict(*round, *winAction);
  std::map<int, bool> cleared;
  // When the client does not settle the money, the map stays empty and each row below gets a delta
  // of 0.
  const IntMap deltas = round->getIsLocalSettle() ? getGoldDeltaMap(*round, points, cleared) : IntMap{};
  // The names are captured through an initializer because C++17 lambdas cannot capture a
  // structured binding directly.
  return buildRecord(*round, [&, &names = names](GuoBiaoSeatLocalSettlePlayerData& row, const SeatPlayerData& player) {
    const int uid = player.getUid();
    const long long delta = valueOr(deltas, uid, 0);
    row.setDeltaGold(delta);
    // The status follows the gold and not the points, so a delta of 0 is a tie.
    row.setWinStatus(delta > 0 ? kWinStatus : delta < 0 ? kLoseStatus : kTieStatus);
    // Anything but a gold win resets the streak to 0.
    row.setCurrentWins(row.getWinStatus() == kWinStatus ? player.getCurWins() + 1 : 0);
    row.setBeClear(cleared.count(uid) > 0);
    if (const auto win = winDict.find(uid); win != winDict.end()) {
      CardDataArr hand = row.getHandCardDataArr().value_or(CardDataArr{});
      // A win on another seat's tile shows the tile last, so every winner shows 3n+2 tiles.
      if (hand.size() % 3 == 1) hand.push_back(winCard);
      row.setHandCardDataArr(std::move(hand));
      row.setPointDataArr(win->second->getGuoBiaoPointDataArr());
      row.setAllPoint(win->second->getAllPoint());
    }
    const auto name = names.find(uid);
    row.setWinActionName(name == names.end() ? "" : name->second);
  });
}

std::shared_ptr<GuoBiaoSeatLocalSettleData> GuoBiaoSeatLocalSettleData::createFlowWithSeatData(const SeatData* round) {
  if (!round) return nullptr;
  return buildRecord(*round, [](GuoBiaoSeatLocalSettlePlayerData& row, const SeatPlayerData&) {
    row.setWinStatus(kTieStatus);
  });
}

}  // namespace mj
