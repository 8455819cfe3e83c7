#include <gtest/gtest.h>

#include <stdexcept>

#include "services/configs/IdConfig.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatRoundFixture.h"
#include "table/seat/SeatVariantRegistry.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "rules/mahjongLogic/SeatTaskIdConfig.h"
#include "services/utils/MsgManager.h"

namespace mj::test {
namespace {

const int kOwn = SeatRoundTest::kOwnUid;

class SeatRoundQueriesTest : public SeatRoundTest {
 protected:
  static std::shared_ptr<SeatData> build(const pf::Table& table, int gameType = kGuoBiaoDaZhongGame) {
    return SeatVariantRegistry::createSeatData(gameType, table);
  }
};

TEST_F(SeatRoundQueriesTest, WeakGameAndTheSeatThatPlaysTheRobots) {
  struct Case {
    const char* name;
    int hall;
    std::vector<int> uids;
    bool weak;
    std::optional<int> helpRobot;
  };
  const Case cases[] = {
      {"online, every other seat a robot", 202, {kOwn, 11, 12, 13}, true, kOwn},
      {"online, one other human", 202, {kOwn, 11, 1000005, 13}, false, 1000005},
      {"single play", 102, {kSelfRobotId, -1001, -1002, -1003}, false, kSelfRobotId},
      {"arena", 502, {kOwn, 11, 12, 13}, false, kOwn},
      {"own uid not seated, robots only", 202, {11, 12, 13, 14}, true, std::nullopt},
  };
  for (const Case& c : cases) {
    pf::Table table = seatTable(c.uids, {}, c.uids[0], nullptr);
    table["room"]["hall"] = c.hall;
    auto round = build(table);
    EXPECT_EQ(round->getIsWeakGame(), c.weak) << c.name;
    EXPECT_EQ(round->getHelpRobotUid(), c.helpRobot) << c.name;
    // Every player record settles locally outside the arena, whatever the seats turn out to be.
    EXPECT_EQ(round->getPlayerDataArr()[0]->getIsLocalSettle(), c.hall != 502) << c.name;
  }
}

TEST_F(SeatRoundQueriesTest, OneTileOffTheWall) {
  pf::Table table = seatTable({kOwn, 11}, {ids("1w 1w 1w 1w")}, kOwn, gameStart());
  auto round = build(table);
  EXPECT_EQ(round->getOneRemainCardId(tileId("2w")), tileId("2w"));
  // No unseen copy of the wanted tile: some unseen tile instead.
  const std::optional<int> other = round->getOneRemainCardId(tileId("1w"));
  ASSERT_TRUE(other);
  EXPECT_NE(*other, tileId("1w"));
  EXPECT_EQ(round->getRemainCountWithCardId(tileId("1w")), 0);
  EXPECT_EQ(round->getRemainCount(), 132u);
}

// A restored table gives the other seats' melds and discards but not their hands: the compass
// counts what is left in the wall, each hidden hand by its size (13 less three a meld, one more
// while its seat holds the turn's tile), where the unseen tiles also hold those hands.
TEST_F(SeatRoundQueriesTest, TheWallCountsHiddenHandsByTheirSize) {
  const std::vector<int> own13 = ids("1w 1w 2w 3w 4w 5w 6w 7w 8w 9w 1t 2t 3t");
  const std::vector<int> own14 = ids("1w 1w 2w 3w 4w 5w 6w 7w 8w 9w 1t 2t 3t 4t");
  struct Case {
    const char* what;
    int bid;
    std::vector<int> ownHand;
    pf::Table lastAction;
    bool pengBy12;        // seat 12 shows a peng of 5s claimed from seat 11's discard
    int tilesOffTheWall;  // what the seats hold and show
  };
  const Case cases[] = {
      {"the start, the own seat deals", kOwn, own14, gameStart(), false, 14 + 13 * 3},
      {"the start, another seat deals", 11, own13, gameStart(), false, 13 + 14 + 13 * 2},
      {"another seat has drawn", kOwn, own13, pf::Table{{"action", MjAction::kDraw}, {"uid", 11}, {"number", 9}, {"cards", {tileId("9s")}}},
       false, 13 + 14 + 13 * 2},
      {"another seat has claimed a peng", kOwn, own13,
       pf::Table{{"action", MjAction::kPeng}, {"uid", 12}, {"number", 9}, {"cards", {tileId("5s")}}}, true,
       // 13 own, 11's 13 and its discard, 12's 11 in hand and 2 in the meld, 13's 13
       13 + 13 + 1 + 11 + 2 + 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pf::Table table = seatTable({kOwn, 11, 12, 13}, {c.ownHand}, c.bid, c.lastAction);
    if (c.pengBy12) {
      table["playerCards"][1]["outList"] = pf::Table{{{"card", tileId("5s")}, {"status", 0}}};
      table["playerCards"][2]["pairList"] =
          pf::Table{{{"action", MjAction::kPeng}, {"cards", ids("5s 5s 5s")}, {"uid", 12}, {"fromUid", 11}}};
    }
    auto round = build(table);
    ASSERT_NE(round, nullptr);
    const int total = 4 * static_cast<int>(round->getAllCardId().size());
    EXPECT_EQ(round->getWallCount(), total - c.tilesOffTheWall);
    EXPECT_GT(static_cast<int>(round->getRemainCount()), round->getWallCount()) << "the unseen tiles hold the hidden hands";
  }
  // With every hand known (a table played here, or watched) the two counts agree.
  auto known = build(seatTable({kOwn, 11}, {own14, own13}, kOwn, gameStart()));
  EXPECT_EQ(known->getWallCount(), static_cast<int>(known->getRemainCount()));
}

TEST_F(SeatRoundQueriesTest, PayerNames) {
  auto round = build(seatTable({kOwn, 11, 12, 13}, {}, kOwn, nullptr));
  EXPECT_EQ(round->getFromListName(std::nullopt), "");
  EXPECT_EQ(round->getFromListName(std::vector<int>{13, 11, 12}), "三家");
  EXPECT_EQ(round->getFromListName(std::vector<int>{11, 12}), "下家、对家");
  EXPECT_EQ(round->getFromListName(std::vector<int>{13}), "上家");
  EXPECT_EQ(round->getFromNameWithUid(99), "");
}

TEST_F(SeatRoundQueriesTest, EnabledActionsOnlyWhilePlaying) {
  pf::Table table = seatTable({kOwn, 11}, {ids("1w 1w 1w 2w 3w 4w 5w 6w 7w 8w 9w 9w 9w B")},
                              kOwn, gameStart());
  auto round = build(table);
  EXPECT_TRUE(round->getEnableActionArrWithUid(kOwn));
  round->setStatus(kSeatLack);
  EXPECT_TRUE(round->getIsPlaying());
  EXPECT_EQ(round->getEnableActionArrWithUid(kOwn), std::nullopt);
  EXPECT_EQ(round->getPlayerCardsDataWithUid(kOwn)->getSeatStatus(), kSeatLack);
}

TEST_F(SeatRoundQueriesTest, WaitsCarryPointsAndTheCopiesNotSeen) {
  // Nine gates waits on every characters tile; the other seat holds two characters 5.
  const std::vector<int> gates = ids("1w 1w 1w 2w 3w 4w 6w 7w 8w 9w 9w 9w 5w");
  auto round = build(seatTable({kOwn, 11}, {gates, ids("5w 5w B")}, kOwn,
                               {{"uid", 11}, {"action", MjAction::kDiscard}, {"cards", ids("F")}, {"number", 3}}));
  auto waits = round->getPlayerCardsWaitWinArrWithUid(kOwn);
  ASSERT_TRUE(waits);
  ASSERT_EQ(waits->size(), 9u);
  const auto& five = (*waits)[4];
  EXPECT_EQ(five->getId(), tileId("5w"));
  EXPECT_GE(five->getPoint(), 88);
  EXPECT_EQ(five->getCount(), 3);  // one unseen plus the two in the other hand
  EXPECT_EQ(round->getPlayerCardsWaitWinArrWithUid(11), std::nullopt);
  EXPECT_EQ(round->getPlayerCardsWaitWinArrWithUid(99), std::nullopt);
}

TEST_F(SeatRoundQueriesTest, TableFormRoundTrip) {
  pf::Table table = seatTable({kOwn, 11, 12, 13}, {ids("1w 2w"), {tileId("3t")}}, kOwn, gameStart(4));
  table["room"]["base"] = 50;
  table["room"]["playerCount"] = 4;
  table["task"] = {{"id", 2}, {"value", 5}, {"double", 2}};
  table["beClearUids"] = {12};
  table["needDeal"] = true;
  auto round = build(table);
  const pf::Table first = round->toTable();
  // The room is read back from the room record: the table's base, the room's action time, and
  // neither the seats nor the variant.
  EXPECT_EQ(first["room"], (pf::Table{{"hall", 202}, {"room", 2021}, {"base", 50}, {"actionTime", 15}}));
  EXPECT_FALSE(first.contains("needDeal"));
  EXPECT_EQ(first["task"]["value"], 5);
  EXPECT_EQ(first["lastAction"]["uid"], kOwn);
  EXPECT_TRUE(first["lastTime"].is_number());
  EXPECT_FALSE(first.contains("exLastAction"));
  auto again = build(first);
  EXPECT_EQ(again->toTable(), first);
}

// A round whose drawn-game step fails, to see how a failing step is reported.
class BrokenFlowSeatData : public SeatData {
 public:
  void didFlow() override { throw std::runtime_error("flow broke"); }

 protected:
  using SeatData::SeatData;
  friend class SeatData;
};

TEST_F(SeatRoundQueriesTest, FailingStepIsReportedAndEndsTheAction) {
  std::vector<std::string> debug;
  regMsg(this, [&](const std::string&, const BusPayload& msg) { debug.push_back(msg.data["msg"]); }, "on.debug");
  pf::Table table = seatTable({kOwn, 11}, {ids("1w 1w"), ids("2w 2w")}, kOwn,
                              {{"uid", kOwn}, {"action", MjAction::kDiscard}, {"cards", ids("3w")}, {"nextUids", {11}},
                               {"number", 3}});
  auto round = SeatData::create<BrokenFlowSeatData>(table);
  ASSERT_TRUE(round->getPlayerCardsDataWithUid(11)->getEnableDraw());
  int calls = 0;
  bool applied = true;
  ASSERT_TRUE(round->action(SeatActionData::create(pf::Table{{"uid", 11}, {"action", MjAction::kDraw},
                                                             {"cards", {0}}, {"fromUid", kOwn}, {"number", 4}}),
                            [&](bool ok) {
                              ++calls;
                              applied = ok;
                            }));
  for (int i = 0; i < 10; ++i) fire();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(applied);
  EXPECT_EQ(debug, std::vector<std::string>{"SeatData flow broke"});
  EXPECT_FALSE(round->getIsActing());
  unregAllMsg(this);
}

// The two-player task is checked on every request before the claim window.
TEST_F(SeatRoundQueriesTest, TwoPlayerTaskIsMarkedOnTheRequest) {
  struct Case {
    const char* name;
    int taskKind;
    int taskValue;
    int doubled;
    pf::Table request;
    bool done;
  };
  const Case cases[] = {
      {"second doubling, task of two", SeatTaskId::kDouble, 2, 1, {{"action", MjAction::kDouble}, {"cards", ids("3w")}},
       true},
      {"second doubling, task of three", SeatTaskId::kDouble, 3, 1,
       {{"action", MjAction::kDouble}, {"cards", ids("3w")}}, false},
      {"peng of the task tile", SeatTaskId::kPeng, tileId("5w"), 0,
       {{"action", MjAction::kPeng}, {"cards", ids("5w")}}, true},
      {"peng under a chow task", SeatTaskId::kChow, tileId("5w"), 0,
       {{"action", MjAction::kPeng}, {"cards", ids("5w")}}, false},
      {"any quad of the tile", SeatTaskId::kGang, tileId("B"), 0,
       {{"action", MjAction::kAnGang}, {"cards", ids("B")}}, true},
      {"win on the task tile", SeatTaskId::kWinCard, tileId("2w"), 0,
       {{"action", MjAction::kChowWin}, {"cards", ids("2w")}, {"hu", {{"uid", kOwn}, {"points", {1}}}}}, true},
      {"win with the task pattern", SeatTaskId::kWinPoint, 7, 0,
       {{"action", MjAction::kDrawWin}, {"cards", ids("2w")}, {"hu", {{"uid", kOwn}, {"points", {3, 7}}}}}, true},
      {"win without the task pattern", SeatTaskId::kWinPoint, 8, 0,
       {{"action", MjAction::kDrawWin}, {"cards", ids("8w")}, {"hu", {{"uid", kOwn}, {"points", {3, 7}}}}}, false},
  };
  for (const Case& c : cases) {
    pf::Table table = seatTable({kOwn, 11}, {}, kOwn, nullptr);
    table["playerCards"][0]["double"] = c.doubled;
    table["task"] = {{"id", c.taskKind}, {"value", c.taskValue}, {"double", 2}};
    auto round = build(table, kGuoBiaoErRenGame);
    pf::Table request = c.request;
    request["uid"] = kOwn;
    SeatActionDataPtr action = SeatActionData::create(request);
    ASSERT_NE(action, nullptr) << c.name;
    round->willRequestAction(action, 5);
    EXPECT_EQ(action->getDoneTask(), c.done) << c.name;
    EXPECT_EQ(round->getPlayerCardsDataWithUid(kOwn)->getWillActionNumber(), 5) << c.name;
  }
}

}  // namespace
}  // namespace mj::test

namespace mj::test {
namespace {

TEST_F(SeatRoundQueriesTest, WaitsByDiscardLeaveTheHandAsFound) {
  // Nine gates with a drawn white dragon: only letting the dragon go leaves a waiting hand.
  const std::vector<int> hand = ids("1w 1w 1w 2w 3w 4w 5w 6w 7w 8w 9w 9w 9w B");
  auto round = SeatVariantRegistry::createSeatData(kGuoBiaoDaZhongGame,
                                                   seatTable({kOwn, 11}, {hand, ids("5w")}, kOwn, gameStart()));
  auto cards = round->getPlayerCardsDataWithUid(kOwn);
  const pf::Table before = cards->toTable();
  const CardDataArr objects = *cards->getHandCardDataArr();

  for (bool unseenOnly : {false, true}) {
    auto dict = round->getPlayerCardsTingDictWithUid(kOwn, unseenOnly);
    ASSERT_TRUE(dict);
    ASSERT_TRUE(dict->count(tileId("B")));
    const auto& waits = dict->at(tileId("B"));
    ASSERT_EQ(waits.size(), 9u);
    EXPECT_EQ(waits[4]->getId(), tileId("5w"));
    EXPECT_EQ(waits[4]->getCount(), unseenOnly ? 2 : 3);  // two unseen, one more in the other hand
    EXPECT_EQ(cards->toTable(), before);
    EXPECT_EQ(*cards->getHandCardDataArr(), objects);
  }
  EXPECT_EQ(round->getPlayerCardsTingDictWithUid(11, false), std::nullopt);

  // Scoring the waits must not fix the unseen tiles while a discard is out of the hand: the
  // count is the same as that of a round that never priced its waits.
  auto fresh = SeatVariantRegistry::createSeatData(kGuoBiaoDaZhongGame,
                                                   seatTable({kOwn, 11}, {hand, ids("5w")}, kOwn, gameStart()));
  EXPECT_EQ(round->getRemainCount(), fresh->getRemainCount());
  EXPECT_EQ(round->getRemainCountWithCardId(tileId("B")), fresh->getRemainCountWithCardId(tileId("B")));
}

}  // namespace
}  // namespace mj::test

namespace mj::test {
namespace {

TEST_F(SeatRoundQueriesTest, SeatsOutOfPlayByMoneyState) {
  const std::vector<int> gates = ids("1w 1w 1w 2w 3w 4w 6w 7w 8w 9w 9w 9w 5w");
  pf::Table table = seatTable({kOwn, 11, 12}, {gates, ids("B F"), {tileId("F")}}, kOwn, nullptr);
  table["playerCards"][1]["chargeStatus"] = 2;
  table["playerCards"][2]["chargeStatus"] = 3;
  table["players"][0]["curWins"] = 4;
  auto round = SeatVariantRegistry::createSeatData(kGuoBiaoDaZhongGame, table);
  EXPECT_EQ(round->getOtherPlayUids(kOwn), std::vector<int>{});
  EXPECT_EQ(round->getOtherPlayUids(11), std::vector<int>{kOwn});
  EXPECT_TRUE(round->getIsGiveUpWithUid(11));
  EXPECT_FALSE(round->getIsGiveUpWithUid(12));
  EXPECT_TRUE(round->getIsWinEndWithUid(12));
  EXPECT_FALSE(round->getIsWinEndWithUid(99));
  EXPECT_TRUE(round->getIsXiaJiaoWithUid(kOwn));
  EXPECT_FALSE(round->getIsXiaJiaoWithUid(11));
  EXPECT_EQ(round->getCurWinsWithUid(), 4);
  EXPECT_EQ(round->getCurWinsWithUid(99), 0);
  EXPECT_EQ(round->getRobotPlayerCount(), 2);
  round->updateGold({{"uid", 11}, {"gold", 1234}});
  EXPECT_EQ(round->getGoldWithUid(11), 1234);
  EXPECT_NE(round->tostring().find("\"gameId\":99"), std::string::npos);
}

}  // namespace
}  // namespace mj::test
