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
  const pf::Table gameRoom = {{"room", {{"hall", 101}, {"room", 1011}, {"gameType", kGuoBiaoErRenGame}}},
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

// The client deals this weak game itself: the own seat is the banker with nine gates in characters
// and one tile more.
void dealNineGates() {
  VKData()[kDebugBankerIndex] = 1;
  VKData()["debugDealCardsOpen"] = true;
  VKData()["debugDealCards0"] = "1 1 1 2 3 4 5 6 7 8 9 9 9";
}

// The tile of the hand that the nine gates do not hold.
int extraTile(const SeatPlayerCardsData& hand) {
  const auto tiles = hand.getHandCardDataArr();
  if (!tiles) return 0;
  std::multiset<int> held;
  for (const auto& card : *tiles) held.insert(card->getId());
  for (int id : {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9}) {
    const auto it = held.find(id);
    if (it == held.end()) return 0;
    held.erase(it);
  }
  return held.size() == 1 ? *held.begin() : 0;
}

// A forced discard replaces the tile when the hand holds it: the stored tile of the seat's direction,
// or with "debugDiscardDraw" the drawn tile (the hand's last before any action), which the own seat
// is only bound to in auto-play. The seats that may claim are worked out for the new tile.
TEST_F(SeatManagerTest, AForcedDiscardReplacesAHeldTileOnly) {
  if constexpr (kIsRelease) GTEST_SKIP() << "developer builds only";
  dealNineGates();
  start(scriptedTable({kOwn, kB, kC, kD}, 202));
  const auto round = manager->getSeatData();
  ASSERT_NE(round, nullptr);
  const auto own = round->getPlayerCardsDataWithUid(kOwn);
  ASSERT_NE(own, nullptr);
  ASSERT_EQ(own->getHandCardDataArr()->size(), 14u) << "the banker";
  const int direction = own->getDirection();
  const int last = own->getHandCardDataArr()->back()->getId();
  const int proposed = last == 5 ? 6 : 5;
  int absent = 0;
  for (int id = 34; id >= 10 && !absent; --id)
    if (id != extraTile(*own)) absent = id;
  struct Case {
    const char* what;
    int stored;  // the direction's tile, 0 for none
    bool discardDraw;
    bool host;
    int expected;
  } cases[] = {
      {"a held tile replaces the discard", 2, false, false, 2},
      {"a tile the hand does not hold changes nothing", absent, false, false, proposed},
      {"the own seat keeps its choice out of auto-play", 0, true, false, proposed},
      {"in auto-play it discards the drawn tile", 0, true, true, last},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VKData().erase("debugDiscardCard" + std::to_string(direction));
    if (c.stored > 0) VKData()["debugDiscardCard" + std::to_string(direction)] = c.stored;
    VKData()["debugDiscardDraw"] = c.discardDraw;
    own->setHost(c.host);
    auto discard = propose(kOwn, MjAction::kDiscard, proposed);
    ASSERT_NE(discard, nullptr);
    ASSERT_TRUE(manager->checkActionData(discard));
    ASSERT_TRUE(discard->getFirstCard());
    EXPECT_EQ(discard->getFirstCard()->getId(), c.expected);
    const auto plain = propose(kOwn, MjAction::kDiscard, c.expected);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(discard->getHeldNextUids(), plain->getHeldNextUids()) << "the claimers of the tile discarded";
    EXPECT_EQ(discard->getIsWaitWin(), plain->getIsWaitWin());
  }
}

// "debugFlowOpen" makes every win check answer no, so the round can only run out.
TEST_F(SeatManagerTest, AForcedDrawGameLetsNoSeatWin) {
  if constexpr (kIsRelease) GTEST_SKIP() << "developer builds only";
  dealNineGates();
  start(scriptedTable({kOwn, kB, kC, kD}, 202));
  const auto round = manager->getSeatData();
  ASSERT_NE(round, nullptr);
  const auto own = round->getPlayerCardsDataWithUid(kOwn);
  ASSERT_NE(own, nullptr);
  const int extra = extraTile(*own);
  ASSERT_GT(extra, 0);
  ASSERT_TRUE(manager->requestAction(propose(kOwn, MjAction::kDiscard, extra)).ok);
  settle();
  // Nine gates wait on every character tile.
  const CardDataPtr five = CardData::create(5);
  ASSERT_TRUE(own->getCanWin(five, MjAction::kDiscard));
  VKData()["debugFlowOpen"] = true;
  EXPECT_FALSE(own->getCanWin(five, MjAction::kDiscard));
  EXPECT_FALSE(own->isEnableWin(kOwn, five, MjAction::kDiscard));
  VKData()["debugFlowOpen"] = false;
  EXPECT_TRUE(own->getCanWin(five, MjAction::kDiscard));
}

}  // namespace
}  // namespace mj::test
