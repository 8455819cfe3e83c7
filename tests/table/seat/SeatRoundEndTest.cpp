#include "table/seat/SeatRoundEnd.h"

#include <gtest/gtest.h>

#include "services/configs/IdConfig.h"
#include "table/seat/SeatManagerFixture.h"
#include "rules/mahjongLogic/MjAction.h"
#include "services/utils/LocalDataKeys.h"

namespace mj::test {
namespace {

constexpr int kB = 11, kC = 12, kD = 13;
const int kOwn = SeatRoundTest::kOwnUid;
constexpr int kHuman2 = 1000002;

const std::vector<int> kNineGates13 = ids("1w 1w 1w 2w 3w 4w 5w 6w 7w 8w 9w 9w 9w");

class SeatRoundEndTest : public SeatManagerTest {
 protected:
  void push(const pf::Table& table) { sendMsg(ON_SEAT_LAST_ACTION, pf::Table{{"data", table}}); }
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
  table["room"] = {{"hall", 202}, {"room", 1}, {"base", 10}};
  start(table);
  ASSERT_FALSE(manager->isLocalPublish());
  const pf::Table message = {{"gameId", 99},
                             {"settles",
                              {{{"uid", kOwn}, {"gold", 9000}, {"deltaGold", 880}},
                               {{"uid", kD}, {"gold", 120}, {"deltaGold", -880}}}}};
  manager->onPublishSeatSettle(message);
  EXPECT_EQ(count(EVENT_SEAT_END), 0);
  EXPECT_EQ(manager->getRoundEnd()->getLocalSettleData(), nullptr);

  push(winOnFive(5));
  settle();
  ASSERT_EQ(count(EVENT_SEAT_END), 1);
  const auto record = manager->getRoundEnd()->getLocalSettleData();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->getDeltaGoldWithUid(kOwn), 880);
  EXPECT_EQ(record->getWinStatusWithUid(kD), kLoseStatus);
  EXPECT_EQ(manager->getSeatData()->getPlayerDataWithUid(kOwn)->getGold(), 9000);
  EXPECT_EQ(manager->getSeatData()->getPlayerDataWithUid(kOwn)->getCurWins(), 1);
  EXPECT_TRUE(manager->getRoundEnd()->getIsNeedShowSettleLayer());

  // A message arriving again changes nothing and announces nothing.
  manager->onPublishSeatSettle(message);
  EXPECT_EQ(count(EVENT_SEAT_END), 1);
  EXPECT_EQ(manager->getSeatData()->getPlayerDataWithUid(kOwn)->getCurWins(), 1);
  // A message of another round is not taken.
  EXPECT_EQ(manager->getSeatData()->getGameId(), 99);
}

TEST_F(SeatRoundEndTest, DrawnWeakGameKeepsTheTableEvenOutsideTheRoomsBounds) {
  VKData()[kDebugBankerIndex] = 1;
  pf::Table table = scriptedTable({kOwn, kB, kC, kD}, 202);
  table["room"]["min"] = 1000;
  for (std::size_t i = 0; i < 4; ++i) table["players"][i]["gold"] = i == 2 ? 0 : 5000;
  start(table);
  ASSERT_TRUE(manager->getIsWeakGame());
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
  EXPECT_FALSE(manager->getWeakGameStore().getWeakGame().has_value());
  // The weak game completes only when the server's settle message comes back.
  EXPECT_EQ(count(EVENT_SEAT_END), 0);
  manager->onPublishSeatSettle({{"gameId", 0}, {"settles", pf::Table::array()}});
  EXPECT_EQ(count(EVENT_SEAT_END), 1);
}

TEST_F(SeatRoundEndTest, WeakWinClearsOnlyPlayersTheOwnSeatEmptied) {
  // The own seat wins nine gates on the last seat's discard; that seat held too little.
  pf::Table table = seatTable({kOwn, kB, kC, kD}, {kNineGates13, kHandB, kHandC, kHandD}, kOwn,
                              {{"number", 4}, {"uid", kD}, {"action", MjAction::kDiscard}, {"cards", ids("5w")},
                               {"nextUids", {kOwn}}});
  table["room"] = {{"hall", 202}, {"room", 1}, {"base", 10}, {"min", 100}};
  for (std::size_t i = 0; i < 4; ++i) table["players"][i]["gold"] = i == 3 ? 300 : 5000;
  auto round = SeatVariantRegistry::createSeatData(kGuoBiaoDaZhongGame, table);
  manager->setSeatData(round);  // installed as restored: no redeal
  ASSERT_TRUE(manager->getIsWeakGame());
  push(winOnFive(5));
  settle();
  const auto pending = manager->getWeakGameStore().getPendingSettle();
  ASSERT_TRUE(pending.has_value());
  EXPECT_EQ((*pending)["clearUids"], pf::Table({kD}));
  for (const pf::Table& row : (*pending)["settles"]) {
    const int uid = row["uid"];
    if (uid == kOwn) {
      EXPECT_EQ(row["winStatus"], kWinStatus);
    }
    if (uid == kD) {
      EXPECT_EQ(row["deltaGold"], -300);
      EXPECT_EQ(row["gold"], 0);
      EXPECT_EQ(row["winStatus"], kLoseStatus);
    }
  }
  EXPECT_EQ((*pending)["keepalive"], 0);  // the emptied seat is below the room's minimum
}

}  // namespace
}  // namespace mj::test
