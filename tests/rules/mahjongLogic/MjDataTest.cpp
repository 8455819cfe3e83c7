/*
 * Checks the views that a hand record derives from its melds and concealed groups, such as its
 * triplets, kongs, runs and pair, and the flags computed from them. Records are built from short
 * group strings or from loose tiles, without a seat or a game. The views are kept once computed,
 * so one test replaces the concealed groups and checks that the answers follow.
 */
#include <gtest/gtest.h>

#include "rules/mahjongLogic/ScoringFixture.h"

namespace mj {
namespace {

using namespace scoringtest;

std::vector<int> idsOf(const CardDataArr& cards) { return CardData::toIdList(cards); }

TEST(MjDataQueries, ViewsOfAStandardHand) {
  // Five melds and three concealed groups are more than a real hand holds; they put every kind of
  // group into one record, which is why eight groups are expected below.
  Groups melds = groups("c2w pE g7s m3t a9w");
  auto data = MjData::createForTest<MjData>(nullptr, melds.melds, groups("s2w k5t j9s").hand, {}, false, false, false,
                                       nullptr);
  // The pair first, then by the number of the group's tile, equal numbers by kind.
  std::vector<int> kinds;
  for (const auto& group : data->getAllPairData()) kinds.push_back(group->getAction());
  EXPECT_EQ(kinds.front(), MjPairType::kJiang);
  EXPECT_EQ(data->getAllPairData().size(), 8u);
  EXPECT_EQ(idsOf(data->getAllShunziCardData()), (std::vector<int>{WAN_2, WAN_2}));
  EXPECT_EQ(data->getAllChowPairData().size(), 3u);  // chow, pung and kong on a discard
  EXPECT_EQ(idsOf(data->getAllGangCardData()), (std::vector<int>{TONG_3, SUO_7, WAN_9}));
  EXPECT_EQ(idsOf(data->getAllAnGangCardData()), (std::vector<int>{WAN_9}));
  // Kongs count as triplets too, and the order is by number across suits: east is 1, then 3, 5, 7
  // and 9. The concealed list below keeps only the triplet of 5 and the concealed kong of 9.
  EXPECT_EQ(idsOf(data->getAllKeCardData()), (std::vector<int>{ZI_DONG, TONG_3, TONG_5, SUO_7, WAN_9}));
  EXPECT_EQ(idsOf(data->getAllAnKeCardData()), (std::vector<int>{TONG_5, WAN_9}));
  ASSERT_NE(data->getJiangCardData(), nullptr);
  EXPECT_EQ(data->getJiangCardData()->getId(), SUO_9);
  EXPECT_FALSE(data->getIsAllKes());
  EXPECT_FALSE(data->getIsFullFlush());
  EXPECT_FALSE(data->getIsSevenPairs());
}

// The pair shares its number with all the other groups and is given third, yet it must come first.
TEST(MjDataQueries, RunsOfEqualNumberKeepThePairFirst) {
  auto data = record("s5t s5w j5s k5s");
  const auto& all = data->getAllPairData();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0]->getAction(), MjPairType::kJiang);
  EXPECT_EQ(all[3]->getAction(), MjPairType::kAnKe);  // runs (100) before triplets (101)
}

// With seven pairs no single pair is the hand's pair, so that view is null. The pair of 1-dots
// given twice makes four equal tiles, hence a four count of 1.
TEST(MjDataQueries, SevenPairsAndSpecialHands) {
  auto pairs = record("j1t j1t j2t j3t j4t j5t j6t");
  EXPECT_TRUE(pairs->getIsSevenPairs());
  EXPECT_EQ(pairs->getJiangCardData(), nullptr);
  EXPECT_TRUE(pairs->getIsFullFlush());
  EXPECT_EQ(pairs->getFourCount(), 1);

  // This hand has tiles but no groups, so the group views must come back empty or null and the
  // flags false.
  auto special = MjData::createForTest<MjData>(tile("E"), {}, {}, tiles("1w 9w 1s 9s 1t 9t E S W N Z F B E"), true,
                                               false, false, nullptr);
  EXPECT_TRUE(special->getAllPairData().empty());
  EXPECT_TRUE(special->getAllKeCardData().empty());
  EXPECT_TRUE(special->getAllShunziCardData().empty());
  EXPECT_EQ(special->getJiangCardData(), nullptr);
  EXPECT_EQ(special->getKnittedStraight(), nullptr);
  EXPECT_EQ(special->getFourCount(), 0);
  EXPECT_FALSE(special->getIsFullFlush());
  EXPECT_FALSE(special->getIsOutsideHand());
  EXPECT_FALSE(special->getIsAllKes());
}

// The count is of tiles held four times, however the groups share them. In the third case two runs
// 1-2-3 and a pair of 1 make four 1s, and a run 4-5-6 with a triplet of 5 makes four 5s, giving 2.
TEST(MjDataQueries, FourCountOverFullTileLists) {
  struct Case {
    const char* groups;
    int four;
  };
  const Case cases[] = {
      {"k5t s5t s2w s2w j9s", 1},  // a triplet and a run share the fourth 5
      {"a5t s2w s2w s7w j9s", 1},  // a concealed kong alone
      {"s2w s2w j1w s5t k5t", 2},
      {"s2w s5w s8w k9t j5t", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.groups);
    EXPECT_EQ(record(c.groups)->getFourCount(), c.four);
  }
}

TEST(MjDataQueries, HandFlagsAndShapes) {
  EXPECT_TRUE(record("pE kS pZ aF jB")->getIsFullFlush());  // honours are one type
  EXPECT_TRUE(record("c2w pE m9t p1s j1w")->getIsJinGouGou());
  EXPECT_FALSE(record("c2w pE m9t s2s j1w")->getIsJinGouGou());
  EXPECT_TRUE(record("k2w pE m9t a5s j3t")->getIsAllKes());
  // The runs here are 1-2-3 and 7-8-9, so every group holds a terminal or an honour; the run 4-5-6
  // in the next line breaks that.
  EXPECT_TRUE(record("s2w s8t p9s kE j1t")->getIsOutsideHand());
  EXPECT_FALSE(record("s2w s5t p9s kE j1t")->getIsOutsideHand());
}

TEST(MjDataQueries, SettingTheDecompositionForgetsOnlyGroupViews) {
  Groups melds = groups("pE a9w c5s");
  auto data = MjData::createForTest<MjData>(nullptr, melds.melds, groups("s2w j3t").hand, {}, false, false, false,
                                            nullptr);
  // These first requests matter: they fill the views, so the checks after the change would fail if
  // an old answer survived.
  EXPECT_EQ(data->getAllKeCardData().size(), 2u);
  EXPECT_EQ(data->getAllShunziCardData().size(), 2u);
  EXPECT_EQ(data->getJiangCardData()->getId(), TONG_3);
  EXPECT_EQ(data->getAllChowPairData().size(), 2u);
  // The new groups replace only the concealed ones. The triplet of 7 joins east and the kong,
  // giving 3, and only the melded run is left. Melds and pair together make 3 + 2 = 5 groups,
  // while the two melds claimed from discards stay as they were.
  data->setHandPairDataArr(groups("k7t j8t").hand);
  EXPECT_EQ(data->getAllKeCardData().size(), 3u);
  EXPECT_EQ(data->getAllAnKeCardData().size(), 2u);
  EXPECT_EQ(data->getAllShunziCardData().size(), 1u);
  EXPECT_EQ(data->getJiangCardData()->getId(), TONG_8);
  EXPECT_EQ(data->getAllPairData().size(), 5u);
  EXPECT_EQ(data->getAllChowPairData().size(), 2u);
  EXPECT_EQ(data->getAllAnGangCardData().size(), 1u);
}

// The tiles are sorted by suit and then number, with honours last, and the winning tile stays
// outside the hand list. No scoring takes place, so the point list is null and the total 0.
TEST(MjDataQueries, TestRecordsSortTheHandAndScoreNothing) {
  auto data = MjData::createForTest<MjData>(tile("5t"), {}, {}, tiles("9t 1w E 5s"), false, false, false, nullptr);
  EXPECT_EQ(idsOf(data->getHandCardDataArr()), (std::vector<int>{WAN_1, SUO_5, TONG_9, ZI_DONG}));
  EXPECT_EQ(data->getWinCardData()->getId(), TONG_5);
  EXPECT_EQ(data->getPointDataArr(), nullptr);
  EXPECT_EQ(data->getAllPoint(), 0);
  EXPECT_FALSE(data->initWithSeatData(nullptr, 1, 1, nullptr, 0));
}

}  // namespace
}  // namespace mj
