/*
 * Checks how a settlement message is merged into rows that were built locally. The merge tests
 * start from the two rows of record(), feed a message through the online, private or arena setter,
 * and read the rows back by uid. The message wins for the uids it names, rows it leaves out keep
 * their local values, and a uid without a local row is dropped.
 */
#include "app/models/seat/SeatLocalSettleData.h"

#include <gtest/gtest.h>

#include "app/configs/GameModeConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/ItemIdConfig.h"
#include "app/models/seat/SeatArenaSettleData.h"
#include "app/models/seat/SeatOnlineSettleData.h"
#include "app/models/seat/SeatPrivateSettleData.h"

namespace mj {
namespace {

// A record of two rows (uids 1 and 2) as a local builder leaves them.
SeatLocalSettleData record(int modeType = kGameOnlineMode) {
  SeatLocalSettleData::RowArr rows;
  for (int uid : {1, 2}) {
    auto row = std::make_shared<SeatLocalSettlePlayerData>();
    row->setUid(uid);
    row->setDirection(uid == 1 ? kBottomIndex : kTopIndex);
    row->setDeltaGold(uid == 1 ? 700 : -700);
    row->setWinStatus(uid == 1 ? kWinStatus : kLoseStatus);
    row->setCurrentWins(4);
    rows.push_back(row);
  }
  return SeatLocalSettleData(1, {{"hall", 202}}, modeType, rows);
}

// Uid 2 has two experience items, 30 and 20, which the merge must add up, and a heart item that
// the private case reads. Uid 9 has no row in record() and must not create one.
const pf::Table kMessage = {
    {"gameId", 3},
    {"settles",
     {{{"uid", 2},
       {"gold", 0},
       {"deltaGold", -3000},
       {"equipAddExp", 10},
       {"vipAddExp", 5},
       {"items", {{{"id", ItemId::kExp}, {"count", 30}}, {{"id", ItemId::kExp}, {"count", 20}},
                  {{"id", ItemId::kHeart}, {"count", 2}}}}},
      {{"uid", 9}, {"gold", 5}, {"deltaGold", 10}}}}};

TEST(SeatLocalSettleDataTest, MergesOfTheThreeMessageKinds) {
  SeatLocalSettleData online = record();
  online.setOnlineSettleData(SeatOnlineSettleData::create(kMessage).get());
  const auto merged = online.getSettlePlayerDataWithUid(2);
  EXPECT_EQ(merged->getDeltaGold(), -3000);
  // The message leaves uid 2 with 0 gold after losing 3000, which counts as cleared.
  EXPECT_TRUE(merged->getBeClear());
  EXPECT_EQ(merged->getWinStatus(), kLoseStatus);
  EXPECT_EQ(merged->getAddExp(), 15);
  // The experience items give 30 + 20 = 50, and the additional 10 + 5 = 15 are taken off: 50 - 15
  // = 35.
  EXPECT_EQ(merged->getDeltaExp(), 35);
  EXPECT_EQ(merged->getCurrentWins(), 4);
  // The row the message lacks keeps its local values; the message's stranger is skipped.
  EXPECT_EQ(online.getDeltaGoldWithUid(1), 700);
  EXPECT_EQ(online.getSettlePlayerDataWithUid(9), nullptr);

  SeatLocalSettleData priv = record();
  priv.setPrivateSettleData(SeatPrivateSettleData::create(kMessage).get());
  const auto privRow = priv.getSettlePlayerDataWithUid(2);
  EXPECT_EQ(privRow->getDeltaHeart(), 2);
  EXPECT_FALSE(privRow->getAddGold().has_value());
  // The private merge leaves the experience fields unset instead of zero, although the same
  // message carries experience values.
  EXPECT_FALSE(privRow->getAddExp().has_value());
  EXPECT_FALSE(privRow->getDeltaExp().has_value());
  // record() gave this row 4 wins in online mode, so the 0 shows that the private merge itself
  // clears the streak.
  EXPECT_EQ(privRow->getCurrentWins(), 0);

  SeatLocalSettleData arena = record();
  arena.setArenaSettleData(SeatArenaSettleData::create(kMessage).get());
  EXPECT_EQ(arena.getSettlePlayerDataWithUid(2)->getDeltaExp(), 35);

  // No message, or one without rows, changes nothing.
  SeatLocalSettleData untouched = record();
  untouched.setOnlineSettleData(nullptr);
  untouched.setOnlineSettleData(SeatOnlineSettleData::create({{"settles", pf::Table::array()}}).get());
  EXPECT_EQ(untouched.getDeltaGoldWithUid(2), -700);
}

TEST(SeatLocalSettleDataTest, ClearedTieAndExperienceNeverNegative) {
  struct Case {
    long long gold;
    long long delta;
    long long expItems;
    bool beClear;
    int status;
    long long deltaExp;
  };
  // In the third row 10 - 15 = -5 and in the fourth 0 - 15 = -15, and both must come out as 0. A
  // player left with 5 gold after the same loss is not cleared, and a delta of 0 is a tie.
  const Case cases[] = {
      {0, -3000, 50, true, kLoseStatus, 35},
      {5, -3000, 50, false, kLoseStatus, 35},
      {5, 0, 10, false, kTieStatus, 0},
      {9, 20, 0, false, kWinStatus, 0},
  };
  for (const Case& c : cases) {
    // Uid 1 starts as a local winner of 700, so a lost or tied status can only come from the
    // message.
    SeatLocalSettleData settle = record();
    const pf::Table message = {{"settles",
                                {{{"uid", 1},
                                  {"gold", c.gold},
                                  {"deltaGold", c.delta},
                                  {"equipAddExp", 10},
                                  {"vipAddExp", 5},
                                  {"items", {{{"id", ItemId::kExp}, {"count", c.expItems}}}}}}}};
    settle.setOnlineSettleData(SeatOnlineSettleData::create(message).get());
    const auto row = settle.getSettlePlayerDataWithUid(1);
    EXPECT_EQ(row->getBeClear(), c.beClear) << c.gold;
    EXPECT_EQ(row->getWinStatus(), c.status) << c.delta;
    EXPECT_EQ(row->getDeltaExp(), c.deltaExp) << c.expItems;
  }
}

TEST(SeatLocalSettleDataTest, LookupsMultipliersAndPrivateStreaks) {
  SeatLocalSettleData settle = record();
  // No row has uid 42: the lookups answer neutral values, so a caller cannot tell a missing player
  // from one whose gold did not change.
  EXPECT_EQ(settle.getDeltaGoldWithUid(42), 0);
  EXPECT_EQ(settle.getWinStatusWithUid(42), 0);
  EXPECT_TRUE(settle.getPointsWithUid(42).empty());
  EXPECT_EQ(settle.getWinStatusWithDirection(kTopIndex), kLoseStatus);
  EXPECT_EQ(settle.getSelfDeltaGold(), 700);
  EXPECT_EQ(settle.toTable()["settlePlayers"].size(), 2u);

  SeatLocalSettlePlayerData row;
  row.setDoubleCount(3);
  row.setAllPoint(8);
  row.setTaskTimes(0);
  // A double count of 3 means 2 * 2 * 2 = 8. The sum is that times the 8 points, 64, and the task
  // times of 0 must not turn the product into 0.
  EXPECT_EQ(row.getDoubleTimes(), 8);
  EXPECT_EQ(row.getSumTimes(), 64);
  row.setAllPoint(100);  // kept from the first call
  EXPECT_EQ(row.getSumTimes(), 64);

  // A private room shows no streak, even before any message arrives.
  SeatLocalSettleData priv = record(kGamePrivateMode);
  for (const auto& each : priv.getSettlePlayerDataArr()) EXPECT_EQ(each->getCurrentWins(), 0);
}

}  // namespace
}  // namespace mj
