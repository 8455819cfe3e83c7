// The developer keys that steer the banker and the draws of locally run rounds.
#include <gtest/gtest.h>

#include <set>

#include "rules/mahjongLogic/MjAction.h"
#include "services/configs/IdConfig.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/LocalDataKeys.h"
#include "table/seat/SeatManagerFixture.h"

namespace mj::test {
namespace {

const int kOwn = SeatRoundTest::kOwnUid;
constexpr int kB = 11, kC = 12, kD = 13;

// The banker of a locally dealt two-player round: a stored place within the seats fixes it, any
// other value (3 and 4 included) leaves the random choice.
TEST_F(SeatManagerTest, TheStoredBankerCountsOnlyWithinTheSeats) {
  if constexpr (kIsRelease) GTEST_SKIP() << "developer builds only";
  const pf::Table players = {{{"uid", kSelfRobotId}, {"gold", 5000}}, {{"uid", -1001}, {"isRobot", true}}};
  const pf::Table gameRoom = {{"room", {{"hall", 101}, {"room", 1}, {"gameType", kGuoBiaoErRenGame}}},
                              {"players", players}};
  struct Case {
    pf::Table stored;
    std::set<int> bankers;
  };
  const Case cases[] = {{2, {-1001}}, {1, {kSelfRobotId}}, {3, {kSelfRobotId, -1001}}, {4, {kSelfRobotId, -1001}},
                        {"x", {kSelfRobotId, -1001}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.dump());
    VKData()[kDebugBankerIndex] = c.stored;
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) seen.insert(manager->createSingleGame(kSelfRobotId, gameRoom)["bid"].get<int>());
    EXPECT_EQ(seen, c.bankers);
  }
}

// A forced draw asks for the stored tile of the seat's direction: drawn while a copy is unseen,
// else a random unseen tile.
TEST_F(SeatManagerTest, AForcedDrawTakesTheStoredTileWhileACopyIsUnseen) {
  if constexpr (kIsRelease) GTEST_SKIP() << "developer builds only";
  VKData()[kDebugBankerIndex] = 1;
  // The client deals this weak game itself: the own seat gets every copy of 1w.
  VKData()["debugDealCardsOpen"] = true;
  VKData()["debugDealCards0"] = "1 1 1 1";
  start(scriptedTable({kOwn, kB, kC, kD}, 202));
  const auto round = manager->getSeatData();
  ASSERT_NE(round, nullptr);
  // The banker's first discard opens the draws of the others; the robots do not act yet, so what is
  // seen is the scripted hands and that discard.
  const auto own = round->getPlayerCardsDataWithUid(kOwn);
  ASSERT_TRUE(manager->requestAction(propose(kOwn, MjAction::kDiscard, own->getHandCardDataArr()->front()->getId())).ok);
  settle();
  const int direction = round->getPlayerCardsDataWithUid(kB)->getDirection();
  const int seen = 1;
  ASSERT_EQ(round->getRemainCountWithCardId(seen), 0) << "the own hand holds every copy";
  int unseen = 0;
  for (int id = 34; id >= 1 && !unseen; --id)
    if (round->getRemainCountWithCardId(id) > 0) unseen = id;
  ASSERT_GT(unseen, 0);

  VKData()["debugDrawCard" + std::to_string(direction)] = unseen;
  auto draw = propose(kB, MjAction::kDraw, seen);
  ASSERT_TRUE(manager->checkActionData(draw));
  ASSERT_TRUE(draw->getFirstCard());
  EXPECT_EQ(draw->getFirstCard()->getId(), unseen);

  VKData()["debugDrawCard" + std::to_string(direction)] = seen;
  std::set<int> drawn;
  for (int i = 0; i < 20; ++i) {
    auto again = propose(kB, MjAction::kDraw, unseen);
    ASSERT_TRUE(manager->checkActionData(again));
    ASSERT_TRUE(again->getFirstCard());
    drawn.insert(again->getFirstCard()->getId());
  }
  EXPECT_EQ(drawn.count(seen), 0u) << "every copy is seen";
  EXPECT_GT(drawn.size(), 1u) << "a random unseen tile";

  VKData()["debugDrawCard" + std::to_string((direction + 1) % 4)] = unseen;
  VKData().erase("debugDrawCard" + std::to_string(direction));
  int asked = 0;
  for (int id = 2; id <= 34 && !asked; ++id)
    if (id != unseen && round->getRemainCountWithCardId(id) > 0) asked = id;
  ASSERT_GT(round->getRemainCountWithCardId(asked), 0);
  auto other = propose(kB, MjAction::kDraw, asked);
  ASSERT_TRUE(manager->checkActionData(other));
  EXPECT_EQ(other->getFirstCard()->getId(), asked) << "another direction's key does not steer this seat";
}

}  // namespace
}  // namespace mj::test
