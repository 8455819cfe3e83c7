/*
 * Checks how a finished Guobiao round is turned into points, gold, labels and shown hands for its
 * seats. finishedRound builds a round whose last action carries a list of wins, and
 * createWithSeatData makes the settlement record from it. The static steps
 * getWinPointMapAndWinActionName and getGoldDeltaMap are also called directly, the second fed with
 * the points of the first. The arena tests need no round: they build a single row from a table,
 * and one sends it through its table form and back.
 */
#include "table/seat/mjGuoBiao/GuoBiaoSeatLocalSettleData.h"

#include <gtest/gtest.h>

#include "../SeatRoundFixture.h"
#include "services/configs/IdConfig.h"
#include "table/seat/SeatVariantRegistry.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "table/seat/mjGuoBiao/GuoBiaoSeatLocalSettlePlayerData.h"

namespace mj {
namespace {

using test::ids;
using test::tileId;

// None of the uids is 0, because finishedRound reads 0 as no payer and writes it for several
// winners.
constexpr int kA = -1000, kB = -1001, kC = -1002, kD = -1003;

// A 13-tile waiting hand and a 14-tile complete one.
const std::vector<int> kHand13 = ids("1w 1w 1w 2w 3w 4w 5w 6w 7w 8w 9w 9w 9w");
// kHand13 plus a second 5w, the tile finishedRound wins with by default.
const std::vector<int> kHand14 = ids("1w 1w 1w 2w 3w 4w 5w 5w 6w 7w 8w 9w 9w 9w");

// fromUid is 0 on a self-draw, where all other seats pay; allPoint is what one payer owes before
// doublings, task and base are applied.
struct Win {
  int action;
  int uid;
  int fromUid;
  int allPoint;
};

class GuoBiaoSettleTest : public test::SeatRoundTest {
 protected:
  // A finished round of the given hall whose last action holds the wins; each seat with its gold.
  std::shared_ptr<SeatData> finishedRound(int hall, int base, const std::vector<int>& uids,
                                          const std::vector<long long>& golds, const std::vector<Win>& wins,
                                          int tile = tileId("5w"), pf::Table task = pf::Table()) {
    std::vector<std::vector<int>> hands;
    for (int uid : uids) {
      // A self-drawn win needs the won tile in the hand already, so that seat gets 14 tiles; a
      // winner on a discard keeps 13 and the tile stays in the action.
      bool selfDraw = false;
      for (const Win& win : wins) selfDraw |= win.uid == uid && win.action == MjAction::kDrawWin;
      hands.push_back(selfDraw ? kHand14 : kHand13);
    }
    pf::Table huList = pf::Table::array();
    for (const Win& win : wins) {
      pf::Table hu = {{"action", win.action}, {"uid", win.uid}, {"allPoint", win.allPoint}, {"points", {1}}};
      if (win.fromUid != 0) hu["fromUid"] = win.fromUid;
      huList.push_back(hu);
    }
    // The action of the first win stands for the whole list, so wins given together must share
    // action and payer. An empty list makes an ordinary discard, a round without a winner.
    pf::Table last = {{"action", wins.empty() ? MjAction::kDiscard : wins.front().action},
                      {"number", 9},
                      {"huList", huList}};
    // A tile of 0 leaves cards out, which is how the win without a tile is set up.
    if (tile != 0) last["cards"] = {tile};
    // A win action names its payer once for all its winners.
    if (!wins.empty() && wins.front().fromUid != 0) last["fromUid"] = wins.front().fromUid;
    // With several winners no single uid fits, so 0 is written and huList names them.
    if (!wins.empty()) last["uid"] = wins.size() == 1 ? wins.front().uid : 0;
    else last["uid"] = uids.front();
    pf::Table table = seatTable(uids, hands, uids.front(), last);
    table["room"] = {{"hall", hall}, {"room", hall * 10 + 1}, {"base", base}};
    table["gameId"] = 77;
    // golds is indexed alongside uids and needs at least as many entries. Only the first seat can
    // have done the task, so a test of tasks has to make that seat the winner.
    for (std::size_t i = 0; i < uids.size(); ++i) {
      table["players"][i]["gold"] = golds[i];
      table["players"][i]["nickname"] = "p" + std::to_string(i);
      table["playerCards"][i]["doneTask"] = !task.is_null() && i == 0;
    }
    if (!task.is_null()) table["task"] = task;
    return SeatVariantRegistry::createSeatData(uids.size() == 2 ? kGuoBiaoErRenGame : kGuoBiaoDaZhongGame, table);
  }
};

TEST_F(GuoBiaoSettleTest, GoldMovesByPointsBaseAndWhatPayersHold) {
  struct Case {
    const char* name;
    int base;
    std::vector<long long> golds;
    std::vector<Win> wins;
    std::vector<long long> deltas;
    std::vector<bool> cleared;
    std::vector<int> statuses;
  };
  // A payer loses allPoint x base, capped by its gold. Self-draw: 10 x 100 = 1000 from each, but
  // the last holds 500, so the winner gets 2500. Two winners: 60 + 100 = 160 is owed against 80
  // held, and the 80 splits 6 to 10 into 30 and 50. Clearing needs gold short of the loss: 600
  // against 1000 clears, exactly 1000 does not. Status follows the gold moved, so a payer with
  // nothing leaves a tie on both sides.
  const Case cases[] = {
      {"self-draw, one payer short", 100, {0, 5000, 5000, 500},
       {{MjAction::kDrawWin, kA, 0, 10}}, {2500, -1000, -1000, -500}, {false, false, false, true},
       {kWinStatus, kLoseStatus, kLoseStatus, kLoseStatus}},
      {"two winners on one discard", 10, {0, 0, 80, 0},
       {{MjAction::kChowWin, kA, kC, 6}, {MjAction::kChowWin, kB, kC, 10}}, {30, 50, -80, 0},
       {false, false, true, false}, {kWinStatus, kWinStatus, kLoseStatus, kTieStatus}},
      {"discarder holds less than the loss", 100, {0, 0, 600, 0},
       {{MjAction::kChowWin, kA, kC, 10}}, {600, 0, -600, 0}, {false, false, true, false},
       {kWinStatus, kTieStatus, kLoseStatus, kTieStatus}},
      {"discarder holds exactly the loss", 100, {0, 0, 1000, 0},
       {{MjAction::kChowWin, kA, kC, 10}}, {1000, 0, -1000, 0}, {false, false, false, false},
       {kWinStatus, kTieStatus, kLoseStatus, kTieStatus}},
      {"payer without gold is a tie and cleared", 100, {0, 0, 0, 0},
       {{MjAction::kChowWin, kA, kC, 10}}, {0, 0, 0, 0}, {false, false, true, false},
       {kTieStatus, kTieStatus, kTieStatus, kTieStatus}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto round = finishedRound(101, c.base, {kA, kB, kC, kD}, c.golds, c.wins);
    ASSERT_NE(round, nullptr);
    // Gold moves in the record only for a locally settled round; otherwise the deltas would stay
    // 0, as the online round below shows.
    ASSERT_TRUE(round->getIsLocalSettle());
    auto record = GuoBiaoSeatLocalSettleData::createWithSeatData(round.get());
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->getSettlePlayerDataArr().size(), 4u);
    const int uids[] = {kA, kB, kC, kD};
    for (std::size_t i = 0; i < 4; ++i) {
      const auto row = record->getSettlePlayerDataWithUid(uids[i]);
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->getDeltaGold(), c.deltas[i]) << i;
      EXPECT_EQ(row->getBeClear(), c.cleared[i]) << i;
      EXPECT_EQ(row->getWinStatus(), c.statuses[i]) << i;
    }
  }
}

TEST_F(GuoBiaoSettleTest, LabelsPointsAndHandsOfTheRows) {
  auto round = finishedRound(101, 10, {kA, kB, kC, kD}, {9000, 9000, 9000, 9000}, {{MjAction::kChowWin, kA, kC, 8}});
  auto record = GuoBiaoSeatLocalSettleData::createWithSeatData(round.get());
  ASSERT_NE(record, nullptr);
  const auto winner = std::dynamic_pointer_cast<GuoBiaoSeatLocalSettlePlayerData>(record->getSettlePlayerDataWithUid(kA));
  const auto payer = std::dynamic_pointer_cast<GuoBiaoSeatLocalSettlePlayerData>(record->getSettlePlayerDataWithUid(kC));
  const auto other = std::dynamic_pointer_cast<GuoBiaoSeatLocalSettlePlayerData>(record->getSettlePlayerDataWithUid(kB));
  // One label for the winner, one for the payer, and none for a seat the win on a discard does not
  // touch.
  EXPECT_EQ(winner->getWinActionName(), "捉炮胡");
  EXPECT_EQ(payer->getWinActionName(), "点炮");
  EXPECT_EQ(other->getWinActionName(), "");
  // A win on a discard shows the won tile last: 3n+2 tiles.
  ASSERT_EQ(winner->getHandCardDataArr()->size(), 14u);
  // The won tile is appended, not sorted in, so back() finds the 5w although the hand has higher
  // tiles.
  EXPECT_EQ(winner->getHandCardDataArr()->back()->getId(), tileId("5w"));
  EXPECT_EQ(payer->getHandCardDataArr()->size(), 13u);
  EXPECT_EQ(winner->getAllPoint(), 8);
  EXPECT_EQ(winner->getPoints(), std::vector<int>{1});
  EXPECT_EQ(record->getPointsWithUid(kA), std::vector<int>{1});
  EXPECT_TRUE(record->getPointsWithUid(kB).empty());
  EXPECT_EQ(winner->getCurrentWins(), 1);
  EXPECT_EQ(winner->getFromName(), "您");
  EXPECT_EQ(record->getSelfUid(), kA);

  // Self-draw: the winner keeps its 14 tiles, everyone else has been self-drawn on.
  auto drawRound = finishedRound(101, 10, {kA, kB, kC, kD}, {9000, 9000, 9000, 9000}, {{MjAction::kDrawWin, kB, 0, 8}});
  auto drawRecord = GuoBiaoSeatLocalSettleData::createWithSeatData(drawRound.get());
  const auto drawWinner =
      std::dynamic_pointer_cast<GuoBiaoSeatLocalSettlePlayerData>(drawRecord->getSettlePlayerDataWithUid(kB));
  EXPECT_EQ(drawWinner->getWinActionName(), "自摸");
  EXPECT_EQ(drawWinner->getHandCardDataArr()->size(), 14u);
  // 8 points x base 10 from each of three payers, all with enough gold.
  EXPECT_EQ(drawWinner->getDeltaGold(), 240);
  EXPECT_EQ(std::dynamic_pointer_cast<GuoBiaoSeatLocalSettlePlayerData>(drawRecord->getSettlePlayerDataWithUid(kD))
                ->getWinActionName(),
            "被自摸");
}

TEST_F(GuoBiaoSettleTest, RoundsThatGiveNoRecordOrADrawnOne) {
  // A win action without its tile gives no record.
  auto noTile = finishedRound(101, 10, {kA, kB, kC, kD}, {1, 1, 1, 1}, {{MjAction::kChowWin, kA, kC, 8}}, 0);
  EXPECT_EQ(GuoBiaoSeatLocalSettleData::createWithSeatData(noTile.get()), nullptr);
  EXPECT_EQ(GuoBiaoSeatLocalSettleData::createWithSeatData(nullptr), nullptr);

  // A round that did not end on a win: every row a tie, nothing moves, doublings kept.
  auto flow = finishedRound(101, 10, {kA, kB}, {100, 100}, {});
  // Set after the round is built and before the record is made, which takes it over as
  // doubleCount.
  flow->getPlayerCardsDataWithUid(kB)->setDouble(2);
  auto record = GuoBiaoSeatLocalSettleData::createWithSeatData(flow.get());
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->getSettlePlayerDataArr().size(), 2u);
  EXPECT_EQ(record->getSettlePlayerDataArr()[0]->getDirection(), kBottomIndex);
  EXPECT_EQ(record->getSettlePlayerDataArr()[1]->getDirection(), kTopIndex);
  for (const auto& row : record->getSettlePlayerDataArr()) {
    EXPECT_EQ(row->getWinStatus(), kTieStatus);
    EXPECT_EQ(row->getDeltaGold(), 0);
  }
  EXPECT_EQ(record->getSettlePlayerDataWithUid(kB)->getDoubleCount(), 2);
}

TEST_F(GuoBiaoSettleTest, DoublingsAndTasksMultiplyOnlyTheWinner) {
  struct Case {
    const char* name;
    pf::Table task;
    int winnerDouble;
    long long winnerPoints;
  };
  // A task record without a multiplier (0 or missing) must not wipe out a completed task's win.
  const Case cases[] = {
      {"no task, doubled twice", pf::Table(), 2, 32},
      {"task of double 2", {{"id", 1}, {"value", 5}, {"double", 2}}, 0, 16},
      {"task of double 0", {{"id", 1}, {"value", 5}, {"double", 0}}, 0, 8},
      {"task without double", {{"id", 1}, {"value", 5}}, 0, 8},
  };
  // A win of 8 points doubled twice gives 8 x 2 x 2 = 32, and a task with double 2 gives 8 x 2 =
  // 16. A missing or zero double counts as 1, so the 8 stays.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto round = finishedRound(101, 1, {kA, kB}, {1000, 1000}, {{MjAction::kChowWin, kA, kB, 8}}, tileId("5w"), c.task);
    ASSERT_NE(round, nullptr);
    round->getPlayerCardsDataWithUid(kA)->setDouble(c.winnerDouble);
    // The payer's doublings must have no effect: counted in, three of them would raise 8 to 64.
    round->getPlayerCardsDataWithUid(kB)->setDouble(3);
    const auto [points, names] =
        GuoBiaoSeatLocalSettleData::getWinPointMapAndWinActionName(*round, *round->getLastActionData());
    EXPECT_EQ(points.at(kA), c.winnerPoints);
    EXPECT_EQ(points.at(kB), -c.winnerPoints);
  }
}

TEST_F(GuoBiaoSettleTest, ServerDrivenRoundsMoveNoGoldAndPrivateRoomsMayGoNegative) {
  // Online round with two humans: the server sets the money.
  auto online = finishedRound(202, 100, {test::SeatRoundTest::kOwnUid, 1000002, 3, 4}, {600, 600, 600, 600},
                              {{MjAction::kChowWin, test::SeatRoundTest::kOwnUid, 3, 10}});
  // The win and the balances of 600 would move gold in a locally settled round, so the zeros below
  // come from this flag.
  ASSERT_FALSE(online->getIsLocalSettle());
  auto record = GuoBiaoSeatLocalSettleData::createWithSeatData(online.get());
  for (const auto& row : record->getSettlePlayerDataArr()) {
    EXPECT_EQ(row->getDeltaGold(), 0);
    EXPECT_FALSE(row->getBeClear());
  }
  // Private rooms allow a negative balance; the payer is still marked cleared.
  SeatData& round = *online;
  // Outside a private room the loss is capped: 300 held against 1000 owed gives 300.
  EXPECT_EQ(GuoBiaoSeatLocalSettleData::enableLoseGold(round, 300, 1000), 300);
  auto priv = finishedRound(402, 100, {test::SeatRoundTest::kOwnUid, 1000002, 1000003, 1000004}, {1, 1, 300, 1},
                            {{MjAction::kChowWin, test::SeatRoundTest::kOwnUid, 1000003, 10}});
  EXPECT_EQ(GuoBiaoSeatLocalSettleData::enableLoseGold(*priv, 300, 1000), 1000);
  std::map<int, bool> cleared;
  const auto deltas = GuoBiaoSeatLocalSettleData::getGoldDeltaMap(
      *priv, GuoBiaoSeatLocalSettleData::getWinPointMapAndWinActionName(*priv, *priv->getLastActionData()).first,
      cleared);
  // The payer holds 300 and owes 10 x 100 = 1000; no cap applies, so its balance would go to -700
  // and the winner gets the full 1000.
  EXPECT_EQ(deltas.at(1000003), -1000);
  EXPECT_EQ(deltas.at(test::SeatRoundTest::kOwnUid), 1000);
  EXPECT_TRUE(cleared.at(1000003));
}

TEST_F(GuoBiaoSettleTest, RowFromAnArenaPlayersSettlement) {
  const pf::Table base = {{"uid", 5},
                          {"player", {{"nickname", "n"}, {"fromName", "下家"}, {"arenaLv", 3}}},
                          {"settleInfo",
                           {{"gold", 0},
                            {"deltaGold", -500},
                            {"equipAddGold", 2},
                            {"vipAddGold", 3},
                            {"handList", ids("3w 1w 2w")},
                            {"didWinCards", ids("4w 7w")},
                            {"points", {1}}}}};
  auto row = GuoBiaoSeatLocalSettlePlayerData::createWithTable(base);
  ASSERT_NE(row, nullptr);
  // A balance of 0 next to a loss marks the row as cleared; the tie further down, with gold 5 and
  // no change, is not.
  EXPECT_TRUE(row->getBeClear());
  EXPECT_EQ(row->getWinStatus(), kLoseStatus);
  EXPECT_EQ(row->getAddGold(), 5);
  EXPECT_EQ(row->getFromName(), "下家");
  std::vector<int> hand;
  for (const auto& card : *row->getHandCardDataArr()) hand.push_back(card->getId());
  // The hand is sorted, then only the last of didWinCards goes on the end: 7w is shown, 4w is not.
  EXPECT_EQ(hand, ids("1w 2w 3w 7w"));
  pf::Table handless = base;
  handless["settleInfo"]["handList"] = pf::Table::array();
  const auto handlessRow = GuoBiaoSeatLocalSettlePlayerData::createWithTable(handless);
  ASSERT_NE(handlessRow, nullptr);
  // value_or lets a missing list and an empty one both pass.
  EXPECT_TRUE(handlessRow->getHandCardDataArr().value_or(CardDataArr{}).empty()) << "no hand, won tiles or not";
  pf::Table tie = base;
  tie["settleInfo"]["deltaGold"] = 0;
  tie["settleInfo"]["gold"] = 5;
  auto tieRow = GuoBiaoSeatLocalSettlePlayerData::createWithTable(tie);
  EXPECT_EQ(tieRow->getWinStatus(), kTieStatus);
  EXPECT_FALSE(tieRow->getBeClear());
  // A table without settleInfo gives null, not an empty row.
  EXPECT_EQ(GuoBiaoSeatLocalSettlePlayerData::createWithTable({{"uid", 5}, {"player", pf::Table::object()}}), nullptr);
}

TEST_F(GuoBiaoSettleTest, ArenaRowRoundTripThroughItsTableForm) {
  const pf::Table arena = {{"uid", 5},
                           {"player", {{"nickname", "n"}, {"icon", "h_b.jpg"}, {"sex", kMale}, {"newtitle", 4},
                                       {"arenaLv", 3}, {"fromName", "下家"}}},
                           {"settleInfo",
                            {{"gold", 0},
                             {"deltaGold", -500},
                             {"equipAddGold", 2},
                             {"vipAddGold", 3},
                             {"equipAddExp", 6},
                             {"vipAddExp", 1},
                             {"allPoint", 8},
                             {"currentWins", 2},
                             {"winActionName", "点炮"},
                             {"handList", ids("3w 1w 2w")},
                             {"didWinCards", ids("4w 7w")},
                             {"points", {1}}}}};
  const auto row = GuoBiaoSeatLocalSettlePlayerData::createWithTable(arena);
  ASSERT_NE(row, nullptr);
  const pf::Table table = row->toTable();
  // Values absent from the input show their defaults: deltaExp and doubleCount 0, taskTimes 1,
  // titleId null. addExp is the sum 6 + 1, while winStatus and beClear are worked out, as the
  // input holds neither.
  const pf::Table expected = {{"uid", 5},       {"winStatus", kLoseStatus}, {"nickname", "n"},   {"icon", "h_b.jpg"},
                              {"sex", kMale},   {"titleId", nullptr},       {"newtitle", 4},     {"deltaGold", -500},
                              {"addGold", 5},   {"deltaExp", 0},            {"addExp", 7},       {"currentWins", 2},
                              {"beClear", true}, {"allPoint", 8},           {"doubleCount", 0},  {"taskTimes", 1},
                              {"fromName", "下家"}, {"direction", 0},       {"arenaLv", 3}};
  for (const auto& [key, value] : expected.items()) EXPECT_EQ(table[key], value) << key;
  EXPECT_EQ(table["handCards"].size(), 4u);
  EXPECT_EQ(table["points"].size(), 1u);
  EXPECT_TRUE(table["pairDatas"].empty());
  EXPECT_EQ(row->getWinActionName(), "点炮");

  // The table form builds the same row again, lists apart.
  const auto again = SeatLocalSettlePlayerData::create<GuoBiaoSeatLocalSettlePlayerData>(table);
  // create reads the flat form that toTable writes, while createWithTable takes the nested player
  // and settleInfo. The three lists do not come back through create, so they are checked to be
  // empty and then erased before the comparison.
  pf::Table back = again->toTable();
  for (const char* list : {"handCards", "pairDatas", "points"}) {
    EXPECT_TRUE(back[list].empty()) << list;
    back.erase(list);
  }
  // table is const, so the lists are erased from a copy; both sides must lack the same keys to
  // compare equal.
  pf::Table scalars = table;
  for (const char* list : {"handCards", "pairDatas", "points"}) scalars.erase(list);
  EXPECT_EQ(back, scalars);
}

}  // namespace
}  // namespace mj
