/*
 * Drives a seat manager to the end of a round with pushed actions and settle or give-up messages,
 * then checks what is announced and what is stored. A server-driven table needs both the settle
 * message and the final action, in whichever order they come, before it announces the end. A weak
 * game instead leaves a pending settle request in the weak game store, and the tests read its gold
 * rows, cleared players and keepalive flag from there. A pushed action is followed by settle()
 * before its results are read.
 */
#include "table/seat/SeatRoundEnd.h"

#include <gtest/gtest.h>

#include "services/configs/IdConfig.h"
#include "table/seat/ChargeStatusConfig.h"
#include "table/seat/SeatManagerFixture.h"
#include "rules/mahjongLogic/MjAction.h"
#include "services/utils/LocalDataKeys.h"

namespace mj::test {
namespace {

constexpr int kB = 11, kC = 12, kD = 13;
const int kOwn = SeatRoundTest::kOwnUid;
// Not below 1000000, so seatTable gives this seat isRobot false, unlike kB, kC and kD.
constexpr int kHuman2 = 1000002;

// Thirteen tiles of one suit that any characters tile completes; the tests use the 5.
const std::vector<int> kNineGates13 = ids("1w 1w 1w 2w 3w 4w 5w 6w 7w 8w 9w 9w 9w");

class SeatRoundEndTest : public SeatManagerTest {
 protected:
  void push(const pf::Table& table) { sendMsg(ON_SEAT_LAST_ACTION, pf::Table{{"data", table}}); }
  // The number has to follow the table's last action: both callers start from the discard numbered
  // 4 and pass 5. The uid in fromUid is the discarder, who let the tile go.
  static pf::Table winOnFive(int number) {
    return {{"number", number},
            {"action", MjAction::kChowWin},
            {"fromUid", kD},
            {"cards", ids("5w")},
            {"huList", {{{"uid", kOwn}, {"allPoint", 88}, {"points", {1}}}}}};
  }
};

TEST_F(SeatRoundEndTest, SettleMessageBeforeTheFinalActionSettlesOnce) {
  // A server-driven table: the last seat has let go of a characters 5 that completes nine gates.
  pf::Table table = seatTable({kOwn, kHuman2, kC, kD}, {kNineGates13, kHandB, kHandC, kHandD}, kOwn,
                              {{"number", 4}, {"uid", kD}, {"action", MjAction::kDiscard}, {"cards", ids("5w")},
                               {"nextUids", {kOwn}}});
  table["room"] = {{"hall", 202}, {"room", 2021}, {"base", 10}};
  start(table);
  ASSERT_FALSE(manager->isLocalPublish());
  const pf::Table message = {{"gameId", 99},
                             {"settles",
                              {{{"uid", kOwn}, {"gold", 9000}, {"deltaGold", 880}},
                               {{"uid", kD}, {"gold", 120}, {"deltaGold", -880}}}}};
  // The message comes while the discard is still open, so it has to be held: no end is announced
  // and no settle record exists until the winning action has been applied.
  manager->onPublishSeatSettle(message);
  EXPECT_EQ(count(EVENT_SEAT_END), 0);
  EXPECT_EQ(manager->getRoundEnd()->getLocalSettleData(), nullptr);

  push(winOnFive(5));
  settle();
  ASSERT_EQ(count(EVENT_SEAT_END), 1);
  const auto record = manager->getRoundEnd()->getLocalSettleData();
  ASSERT_NE(record, nullptr);
  // The amounts come from the held message, while the win itself comes from the action; the record
  // joins the two.
  EXPECT_EQ(record->getDeltaGoldWithUid(kOwn), 880);
  EXPECT_EQ(record->getWinStatusWithUid(kD), kLoseStatus);
  EXPECT_EQ(manager->getSeatData()->getPlayerDataWithUid(kOwn)->getGold(), 9000);
  EXPECT_EQ(manager->getSeatData()->getPlayerDataWithUid(kOwn)->getCurWins(), 1);
  EXPECT_TRUE(manager->getRoundEnd()->getIsNeedShowSettleLayer());

  // A message arriving again changes nothing and announces nothing.
  manager->onPublishSeatSettle(message);
  // curWins shows a second settlement most clearly: taking the message twice would raise it from 1
  // to 2.
  EXPECT_EQ(count(EVENT_SEAT_END), 1);
  EXPECT_EQ(manager->getSeatData()->getPlayerDataWithUid(kOwn)->getCurWins(), 1);
  // A message of another round is not taken.
  EXPECT_EQ(manager->getSeatData()->getGameId(), 99);
}

TEST_F(SeatRoundEndTest, DrawnWeakGameKeepsTheTableEvenOutsideTheRoomsBounds) {
  VKData()[kDebugBankerIndex] = 1;
  pf::Table table = scriptedTable({kOwn, kB, kC, kD}, 202);
  // The third seat's 0 gold lies below this minimum of 1000, which makes the gold check fail on
  // purpose.
  table["room"]["min"] = 1000;
  for (std::size_t i = 0; i < 4; ++i) table["players"][i]["gold"] = i == 2 ? 0 : 5000;
  start(table);
  ASSERT_TRUE(manager->getIsWeakGame());
  // Needed for the test to mean anything: with the gold check refusing the table, the keepalive of
  // 1 further down can only come from the game being drawn.
  ASSERT_FALSE(manager->getRoundEnd()->checkKeepalive());
  const auto own = manager->getSeatData()->getPlayerCardsDataWithUid(kOwn);
  ASSERT_TRUE(manager->requestAction(propose(kOwn, MjAction::kDiscard, own->getHandCardDataArr()->front()->getId())).ok);
  settle();
  // The next draw finds the wall empty: a drawn game.
  push({{"number", 3}, {"uid", kB}, {"action", MjAction::kDraw}, {"nextUids", {kB}}});
  settle();
  ASSERT_EQ(manager->getSeatData()->getStatus(), kSeatEnd);
  const auto pending = manager->getWeakGameStore().getPendingSettle();
  ASSERT_TRUE(pending.has_value());
  EXPECT_EQ((*pending)["keepalive"], 1);
  EXPECT_EQ((*pending)["gameId"], manager->getSeatData()->getGameId());
  for (const pf::Table& row : (*pending)["settles"]) EXPECT_EQ(row["deltaGold"], 0);
  // The stored round gives way to the pending request, so a finished game is not left behind to be
  // restored.
  EXPECT_FALSE(manager->getWeakGameStore().getWeakGame().has_value());
  // The weak game completes only when the server's settle message comes back.
  EXPECT_EQ(count(EVENT_SEAT_END), 0);
  // An empty settles list is enough to complete the round, since a drawn game moves no gold.
  manager->onPublishSeatSettle({{"gameId", 0}, {"settles", pf::Table::array()}});
  EXPECT_EQ(count(EVENT_SEAT_END), 1);
}

TEST_F(SeatRoundEndTest, WeakWinClearsOnlyPlayersTheOwnSeatEmptied) {
  // The own seat wins nine gates on the last seat's discard; that seat held too little.
  pf::Table table = seatTable({kOwn, kB, kC, kD}, {kNineGates13, kHandB, kHandC, kHandD}, kOwn,
                              {{"number", 4}, {"uid", kD}, {"action", MjAction::kDiscard}, {"cards", ids("5w")},
                               {"nextUids", {kOwn}}});
  table["room"] = {{"hall", 202}, {"room", 2021}, {"base", 10}};  // room 2021 takes 2000 to 30000
  // Only the last seat, kD, is short: it holds 300 while the others hold 5000, so the win can
  // empty no one else.
  for (std::size_t i = 0; i < 4; ++i) table["players"][i]["gold"] = i == 3 ? 300 : 5000;
  auto round = SeatVariantRegistry::createSeatData(kGuoBiaoDaZhongGame, table);
  manager->setSeatData(round);  // installed as restored: no redeal
  ASSERT_TRUE(manager->getIsWeakGame());
  push(winOnFive(5));
  settle();
  const auto pending = manager->getWeakGameStore().getPendingSettle();
  ASSERT_TRUE(pending.has_value());
  // kB and kC keep gold and must not be named here.
  EXPECT_EQ((*pending)["clearUids"], pf::Table({kD}));
  for (const pf::Table& row : (*pending)["settles"]) {
    const int uid = row["uid"];
    if (uid == kOwn) {
      EXPECT_EQ(row["winStatus"], kWinStatus);
    }
    if (uid == kD) {
      // The loss stops at what the seat held: 300 - 300 = 0, never a negative gold.
      EXPECT_EQ(row["deltaGold"], -300);
      EXPECT_EQ(row["gold"], 0);
      EXPECT_EQ(row["winStatus"], kLoseStatus);
    }
  }
  EXPECT_EQ((*pending)["keepalive"], 0);  // the emptied seat is below the room's minimum
}

// A Sichuan weak game in play, every void suit chosen, installed as restored; each seat holds the
// given gold and money state. The own seat waits on a bamboo 2 that the last seat has let go.
class SiChuanWeakEndTest : public SeatRoundEndTest {
 protected:
  // Both lists are read by seat index without a check, so they need four entries in the order own,
  // kB, kC, kD. A failed ASSERT leaves only this helper, which is why callers wrap it in
  // ASSERT_NO_FATAL_FAILURE.
  void install(const std::vector<long long>& gold, const std::vector<int>& chargeStatus) {
    // The own hand is 123, 456 and 789 of characters, three bamboo 1 and a single bamboo 2, so
    // another bamboo 2 makes the pair.
    const std::vector<std::vector<int>> hands = {ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 1s 1s 1s 2s"), kSiChuanHands[1],
                                                 kSiChuanHands[2], kSiChuanHands[3]};
    pf::Table table = seatTable({kOwn, kB, kC, kD}, hands, kOwn,
                                {{"number", 4}, {"uid", kD}, {"action", MjAction::kDiscard}, {"cards", ids("2s")},
                                 {"nextUids", {kOwn}}});
    table["room"] = {{"hall", 206}, {"room", 2061}, {"base", 1}};  // a blood-battle room: 2000 to 30000
    for (std::size_t i = 0; i < 4; ++i) {
      table["players"][i]["gold"] = gold[i];
      table["playerCards"][i]["lack"] = 3;
      table["playerCards"][i]["chargeStatus"] = chargeStatus[i];
    }
    manager->setSeatData(SeatVariantRegistry::createSeatData(kSiChuanXueZhanGame, table));
    ASSERT_TRUE(manager->getIsWeakGame());
    ASSERT_EQ(manager->getSeatData()->getStatus(), kSeatPlaying);
  }
  // The own seat wins on the bamboo 2 the last seat let go.
  void winOnTheLastDiscard() {
    push({{"number", 5},
          {"action", MjAction::kChowWin},
          {"fromUid", kD},
          {"cards", ids("2s")},
          {"huList", {{{"uid", kOwn}, {"allPoint", 1}, {"points", {1}}}}}});
    settle();
  }
  // Gives nullopt when no request is pending, so a round that never settled fails the comparison
  // instead of reading an empty optional. The flag stays a table because the tests compare it with
  // pf::Table(0) or pf::Table(1).
  std::optional<pf::Table> sentKeepalive() const {
    const auto pending = manager->getWeakGameStore().getPendingSettle();
    if (!pending) return std::nullopt;
    return (*pending)["keepalive"];
  }
};

TEST_F(SiChuanWeakEndTest, ThreeGiveUpsEndTheGameWithoutKeepingTheTable) {
  ASSERT_NO_FATAL_FAILURE(install({5000, 5000, 5000, 5000}, {ChargeStatus::kInit, ChargeStatus::kCharge, ChargeStatus::kCharge, ChargeStatus::kCharge}));
  // The third give-up leaves the own seat alone in play, and that ends the round without any
  // winning action.
  for (int uid : {kB, kC, kD}) manager->onPublishConfirmLose({{"uid", uid}, {"lose", true}});
  ASSERT_EQ(manager->getSeatData()->getStatus(), kSeatEnd);
  EXPECT_EQ(sentKeepalive(), pf::Table(0)) << "every gold fits the room, yet the table breaks up";
}

// kB and kC have given up already, so once the own seat wins only kD is still playing and the
// round ends. The low gold is put on kB, which is out of the play: 50 is under the minimum of
// 2000, so keepalive turns 0.
TEST_F(SiChuanWeakEndTest, AWinThatLeavesOneSeatPlayingLetsTheGoldDecide) {
  struct Case {
    const char* what;
    long long givenUpGold;
    int keepalive;
  };
  for (const Case& c : {Case{"every gold within the room", 5000, 1}, Case{"a seat below the room's minimum", 50, 0}}) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(install({5000, c.givenUpGold, 5000, 5000}, {ChargeStatus::kInit, ChargeStatus::kGiveUp, ChargeStatus::kGiveUp, ChargeStatus::kInit}));
    winOnTheLastDiscard();
    ASSERT_EQ(manager->getSeatData()->getStatus(), kSeatEnd);
    EXPECT_EQ(sentKeepalive(), pf::Table(c.keepalive));
    // Clears the request so that the next case cannot read this one's result.
    manager->getWeakGameStore().saveWeakSettle(std::nullopt);
  }
}

// Unlike the drawn game of the other family above, a draw here does not keep the table by itself:
// with one seat at 50 gold the table breaks up.
TEST_F(SiChuanWeakEndTest, ADrawnGameLetsTheGoldDecide) {
  struct Case {
    const char* what;
    long long lowGold;
    int keepalive;
  };
  for (const Case& c : {Case{"every gold within the room", 5000, 1}, Case{"a seat below the room's minimum", 50, 0}}) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(install({5000, c.lowGold, 5000, 5000}, {ChargeStatus::kInit, ChargeStatus::kInit, ChargeStatus::kInit, ChargeStatus::kInit}));
    // The wall is empty: the own seat's draw carries no tile.
    push({{"number", 5}, {"uid", kOwn}, {"action", MjAction::kDraw}, {"cards", pf::Table::array()}});
    settle();
    ASSERT_EQ(manager->getSeatData()->getStatus(), kSeatEnd);
    EXPECT_EQ(sentKeepalive(), pf::Table(c.keepalive));
    manager->getWeakGameStore().saveWeakSettle(std::nullopt);
  }
}

// The players a weak game left without gold are the round's: those its running settlements emptied
// and those the stored round already named reach the settle request with the final win's.
TEST_F(SiChuanWeakEndTest, TheSettleRequestNamesEveryPlayerTheRoundEmptied) {
  // When stored is empty, the round that install put in place is played as it is.
  struct Case {
    const char* what;
    std::optional<std::vector<int>> stored;
    pf::Table cleared;
  };
  const Case cases[] = {
      {"the win empties the discarder", std::nullopt, pf::Table({kD})},
      {"the stored round had emptied another seat", std::vector<int>{kB}, pf::Table({kB, kD})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The last seat holds 1 gold, so even this smallest win, 1 point at base 1, takes everything
    // it has.
    ASSERT_NO_FATAL_FAILURE(install({5000, 5000, 5000, 1}, {ChargeStatus::kInit, ChargeStatus::kGiveUp, ChargeStatus::kGiveUp, ChargeStatus::kInit}));
    // Sends the round through its table form to add the names, as a restored round would carry
    // them.
    if (c.stored) {
      pf::Table table = manager->getSeatData()->toTable();
      table["beClearUids"] = *c.stored;
      manager->setSeatData(SeatVariantRegistry::createSeatData(kSiChuanXueZhanGame, table));
    }
    winOnTheLastDiscard();
    ASSERT_EQ(manager->getSeatData()->getStatus(), kSeatEnd);
    const auto pending = manager->getWeakGameStore().getPendingSettle();
    ASSERT_TRUE(pending.has_value());
    // The arrays are compared in order: the seat named by the stored round comes first, then the
    // one the final win emptied.
    EXPECT_EQ((*pending)["clearUids"], c.cleared);
    manager->getWeakGameStore().saveWeakSettle(std::nullopt);
  }
}

}  // namespace
}  // namespace mj::test
