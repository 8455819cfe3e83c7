/*
 * Tests how the void suit decides whether a hand wins, which discards are worth trying and which
 * tiles it waits on. Hands are built from tile text plus a void suit, then queried, and the
 * results are compared as id lists. Nine ids make a suit, so 1w is 1, 1s is 10 and 1t is 19.
 */
#include "rules/mjSiChuan/SiChuanMjHandData.h"

#include <gtest/gtest.h>

#include "rules/mahjongLogic/ScoringRound.h"

namespace mj::scoringtest {
namespace {

std::vector<int> idsOf(const CardDataArr& cards) { return CardData::toIdList(cards); }

TEST(SiChuanMjHandData, WithoutAVoidSuitNothingWinsOrWaits) {
  // Void suit 0 means none is chosen. The tiles are three runs, a pung and a pair, so only the
  // missing void suit can refuse the win.
  auto complete = SiChuanMjHandData::createWithLack(tiles("1w 2w 3w 4w 5w 6w 7w 8w 9w 2s 2s 2s 5s 5s"), 0);
  EXPECT_FALSE(complete->getEnableWin());
  EXPECT_TRUE(complete->getMayTingCardIdList().empty());
  EXPECT_TRUE(complete->getTingDict().empty());
  auto ready = SiChuanMjHandData::createWithLack(tiles("1w 2w 3w 4w 5w 6w 7w 8w 9w 2s 2s 2s 5s"), 0);
  EXPECT_TRUE(ready->getEnableWinArr().empty());
  EXPECT_TRUE(ready->getMayWinCardIdList({1, 2, 3, 14}).empty());
  // The same hands with a void suit they do not hold.
  EXPECT_TRUE(SiChuanMjHandData::createWithLack(complete->getCardDataArr(), kTongType)->getEnableWin());
  EXPECT_EQ(idsOf(SiChuanMjHandData::createWithLack(ready->getCardDataArr(), kTongType)->getEnableWinArr()),
            std::vector<int>{14});
}

TEST(SiChuanMjHandData, OneVoidSuitTileIsTheOnlyDiscardToTry) {
  auto hand = SiChuanMjHandData::createWithLack(tiles("1w 2w 3w 4w 5w 6w 7w 8w 9w 2s 2s 2s 5s 5t"), kTongType);
  EXPECT_TRUE(hand->hasLack());
  EXPECT_FALSE(hand->getEnableWin());
  // 5t is id 18 + 5 = 23; once it is gone, the lone 5s waits on its pair, id 14.
  EXPECT_EQ(idsOf(hand->getMayTingCardIdList()), std::vector<int>{23});
  const auto& dict = hand->getTingDict();
  ASSERT_EQ(dict.size(), 1u);
  EXPECT_EQ(dict.begin()->first, 23);
  EXPECT_EQ(idsOf(dict.begin()->second), std::vector<int>{14});
  // Two void-suit tiles: no discard leaves the hand ready.
  auto two = SiChuanMjHandData::createWithLack(tiles("1w 2w 3w 4w 5w 6w 7w 8w 9w 2s 2s 2s 5t 5t"), kTongType);
  EXPECT_TRUE(two->getMayTingCardIdList().empty());
  // Honours as the void suit keep the rule out of the way.
  auto open = SiChuanMjHandData::createWithLack(two->getCardDataArr(), kZiType);
  EXPECT_TRUE(open->getEnableWin());
}

TEST(SiChuanMjHandData, WaitsSkipTheVoidSuitAndCountSevenPairs) {
  auto pairs = SiChuanMjHandData::createWithLack(tiles("1w 1w 3w 3w 5w 5w 7w 7w 9w 9w 2s 2s 4s"), kTongType);
  // Six pairs and a lone 4s wait on 4s, id 9 + 4 = 13.
  EXPECT_EQ(idsOf(pairs->getEnableWinArr()), std::vector<int>{13});
  // A ready hand that still holds the void suit waits on nothing.
  auto lackWait = SiChuanMjHandData::createWithLack(tiles("1w 2w 3w 4w 5w 6w 7w 8w 9w 2s 2s 2s 5s"), kSuoType);
  EXPECT_TRUE(lackWait->getEnableWinArr().empty());
  const std::vector<int> candidates = pairs->getMayWinCardIdList({1, 19, 20, 10});
  // An empty list would let the loop below pass without checking anything.
  EXPECT_FALSE(candidates.empty());
  // The suit follows from the id: 19 gives 18 / 9 + 1 = 3, the void suit here.
  for (int id : candidates) EXPECT_NE((id - 1) / 9 + 1, kTongType) << id;
}

}  // namespace
}  // namespace mj::scoringtest
