#include <gtest/gtest.h>

#include "services/configs/IdConfig.h"
#include "table/seat/SeatManagerFixture.h"
#include "rules/mahjongLogic/MjAction.h"

namespace mj::test {
namespace {

constexpr int kOwn = kSelfRobotId, kB = -1001, kC = -1002, kD = -1003;

// Four scripted seats of a single-play popular game, driven through the seat driver from the deal
// to the settlement: every request is answered locally and comes back through the push path.
class SinglePlayScenarioTest : public SeatManagerTest {
 protected:
  // Requests and lets the clock apply whatever it decided; gives whether something was applied.
  bool play(const SeatActionDataPtr& action) {
    const int before = manager->getNumber();
    EXPECT_TRUE(manager->requestAction(action).ok);
    settle();
    return manager->getNumber() > before;
  }
  SeatData& round() { return *manager->getSeatData(); }
};

TEST_F(SinglePlayScenarioTest, FromTheDealToASettlementWhoseGoldSumsToZero) {
  pf::Table table = scriptedTable({kOwn, kB, kC, kD}, 102);
  table["room"]["base"] = 10;
  const long long golds[] = {5000, 4000, 3000, 600};
  for (std::size_t i = 0; i < 4; ++i) table["players"][i]["gold"] = golds[i];
  start(table);
  ASSERT_TRUE(manager->getIsSingle());
  ASSERT_EQ(count(EVENT_PUBLISH_START), 1);
  ASSERT_EQ(manager->getNumber(), 1);

  // The banker lets go of its bamboo 1; the next seat's draw waits until the seat with the pair passes.
  ASSERT_TRUE(play(propose(kOwn, MjAction::kDiscard, tileId("1s"))));
  EXPECT_FALSE(play(propose(kB, MjAction::kDraw, tileId("2t"))));
  ASSERT_TRUE(play(propose(kC, MjAction::kPass)));
  EXPECT_EQ(round().getLastActionData()->getAction(), MjAction::kDraw);
  EXPECT_EQ(round().getLastActionData()->getUid(), kB);
  const int drawn = round().getLastActionData()->getFirstCard()->getId();

  // The wanted dots 2 was still unseen, so the draw gave it; the last seat pengs it when it goes.
  ASSERT_EQ(drawn, tileId("2t"));
  ASSERT_TRUE(play(propose(kB, MjAction::kDiscard, drawn)));
  EXPECT_FALSE(play(propose(kC, MjAction::kDraw, 0)));
  PairDataPtr peng = round().getPlayerCardsDataWithUid(kD)->getPeng(CardData::create(tileId("2t")));
  ASSERT_TRUE(play(propose(kD, MjAction::kPeng, 0, peng)));
  // The last seat lets its characters 5 go and the own seat wins nine gates on it.
  ASSERT_TRUE(play(propose(kD, MjAction::kDiscard, tileId("5w"))));
  ASSERT_TRUE(play(propose(kOwn, MjAction::kWin)));

  ASSERT_EQ(round().getStatus(), kSeatEnd);
  ASSERT_EQ(count(EVENT_SEAT_END), 1);
  const auto record = manager->getRoundEnd()->getLocalSettleData();
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->getSettlePlayerDataArr().size(), 4u);
  long long sum = 0;
  for (const auto& row : record->getSettlePlayerDataArr()) sum += row->getDeltaGold();
  EXPECT_EQ(sum, 0);
  EXPECT_EQ(record->getWinStatusWithUid(kOwn), kWinStatus);
  EXPECT_EQ(record->getWinStatusWithUid(kD), kLoseStatus);
  // The discarder could not cover 88+ points at 10 a point: it pays what it has and is emptied.
  EXPECT_EQ(record->getDeltaGoldWithUid(kD), -600);
  EXPECT_TRUE(record->getSettlePlayerDataWithUid(kD)->getBeClear());
  EXPECT_EQ(record->getDeltaGoldWithUid(kOwn), 600);
  for (int uid : {kB, kC}) EXPECT_EQ(record->getDeltaGoldWithUid(uid), 0);
  // The players carry the result.
  EXPECT_EQ(round().getPlayerDataWithUid(kOwn)->getGold(), 5600);
  EXPECT_EQ(round().getPlayerDataWithUid(kD)->getGold(), 0);
  EXPECT_EQ(round().getPlayerDataWithUid(kOwn)->getCurWins(), 1);
  EXPECT_TRUE(manager->getRoundEnd()->getIsNeedShowSettleLayer());
}

}  // namespace
}  // namespace mj::test
