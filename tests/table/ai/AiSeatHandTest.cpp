/*
 * Pins what AiSeatHand answers about a seat's tiles: whether one more tile helps, how near the
 * hand is to pairs, pungs or a single suit, and which tiles a pre-dealt robot still lacks. The
 * earlier tests build a lone seat from a table through hand() and peng(). The later ones, on
 * AiRoundTest, deal a whole round, because the decision to pursue a special hand also depends on
 * how many tiles are unseen. There the order of calls matters: an answer once given is kept until
 * the seat itself moves, so the wall must be changed before or after the first question on
 * purpose.
 */
#include "table/ai/AiSeatHand.h"

#include <gtest/gtest.h>

#include <numeric>

#include "table/seat/SeatHandFixture.h"
#include "table/ai/AiFixture.h"
#include "table/seat/mjGuoBiao/GuoBiaoSeatData.h"

namespace mj::aitest {
namespace {

using test::ids;
using test::tileId;

// The extra fields are merged last, so a case can replace a default as well as add to it; the "not
// a robot" case swaps uid 7 for 1234567 this way.
SeatPlayerCardsDataPtr hand(std::vector<int> tiles, pf::Table extra = pf::Table::object()) {
  pf::Table table = {{"uid", 7}, {"handList", tiles}};
  table.update(extra);
  return seattest::seat(table);
}

// A pung is written with one id but counts as three tiles: beside seven held characters, peng of
// the 5 of characters gives a suit count of 10. Its uid matches the default owner in hand().
pf::Table peng(int id) { return {{"action", 7}, {"cards", {id}}, {"uid", 7}, {"fromUid", 8}}; }

// The last three flags follow the exact number of copies held and do not overlap: one copy gives
// pair, two give ke, three give anGang.
TEST(AiSeatHand, WhatATileDoesForAFreeHand) {
  struct Case {
    const char* what;
    std::vector<int> held;
    int tile;
    bool kang;
    bool shunzi;
    bool ke;
    bool pair;
    bool anGang;
  };
  // ai_canBeKang is lopsided at the ends of a suit: a held 8 makes the 9 useful, but a held 9 does
  // not make the 8 useful, and the same goes for 2 and 1. The 9 of characters and the 1 of bamboo
  // have the adjacent ids 9 and 10, so the fourth row fails if ids are compared without their
  // suits.
  const std::vector<Case> cases = {
      {"1 of dots beside a 2", {tileId("2t")}, tileId("1t"), true, false, false, false, false},
      {"8 of bamboo beside only a 9", {tileId("9s")}, tileId("8s"), false, false, false, false, false},
      {"9 of bamboo beside only an 8", {tileId("8s")}, tileId("9s"), true, false, false, false, false},
      {"9 of characters beside 1 and 2 of bamboo", ids("1s 2s"), tileId("9w"), false, false, false, false, false},
      {"1 of dots under 2 and 3", ids("2t 3t"), tileId("1t"), true, true, false, false, false},
      {"a middle tile between two", ids("3w 5w"), tileId("4w"), true, true, false, false, false},
      {"2 of characters beside only a 1", {tileId("1w")}, tileId("2w"), false, false, false, false, false},
      {"honours never run", ids("E S"), tileId("W"), false, false, false, false, false},
      {"a held single makes a pair", {tileId("5w")}, tileId("5w"), false, false, false, true, false},
      {"a held pair makes a pung", ids("5w 5w"), tileId("5w"), false, false, true, false, false},
      {"a held pung makes a kong", ids("5w 5w 5w"), tileId("5w"), false, false, false, false, true},
  };
  for (const Case& c : cases) {
    AiSeatHand ai(hand(c.held));
    const CardDataPtr tile = CardData::create(c.tile);
    EXPECT_EQ(ai.ai_canBeKang(tile), c.kang) << c.what;
    EXPECT_EQ(ai.ai_canBeShunzi(tile), c.shunzi) << c.what;
    EXPECT_EQ(ai.ai_canBeKe(tile), c.ke) << c.what;
    EXPECT_EQ(ai.ai_canBePair(tile), c.pair) << c.what;
    EXPECT_EQ(ai.ai_canAnGang(tile), c.anGang) << c.what;
    EXPECT_FALSE(ai.ai_canBeKang(nullptr)) << "no tile";
  }
}

TEST(AiSeatHand, ALockedHandOnlyAnswersFromItsWaits) {
  // Waits on 1 and 4 of bamboo, ting declared, drawing the 9 of characters.
  std::vector<int> tiles = seattest::kWaitingHand;
  // The drawn tile belongs in the hand list too; draw only names which held tile it is.
  tiles.push_back(tileId("9w"));
  AiSeatHand locked(hand(tiles, {{"ting", true}, {"draw", tileId("9w")}}));
  const CardDataPtr two = CardData::create(tileId("2s"));
  // The hand holds 1, 1, 2 and 3 of bamboo, so unlocked it could make a pung with the 1, a pair
  // with the 2 and a run with the 4. The refusals below therefore come from the declared ting, not
  // from the tiles.
  EXPECT_FALSE(locked.ai_canBeKe(CardData::create(tileId("1s"))));
  EXPECT_FALSE(locked.ai_canBePair(two));
  EXPECT_FALSE(locked.ai_canAnGang(CardData::create(tileId("9w"))));
  EXPECT_FALSE(locked.ai_canBeShunzi(CardData::create(tileId("4s"))));
  EXPECT_FALSE(locked.ai_canBeKang(two));
  EXPECT_EQ(locked.ai_sameTypeCount(two), 0);
  // The 4 completes 2-3-4 beside the pair of 1s; the 5 completes nothing.
  EXPECT_TRUE(locked.ai_canWin(CardData::create(tileId("4s"))));
  EXPECT_FALSE(locked.ai_canWin(CardData::create(tileId("5s"))));

  AiSeatHand free(hand(seattest::kWaitingHand));
  EXPECT_EQ(free.ai_sameTypeCount(two), 4) << "1, 1, 2 and 3 of bamboo";
}

TEST(AiSeatHand, CountsBehindTheSpecialHands) {
  struct Case {
    const char* what;
    std::vector<int> held;
    pf::Table melds;
    // Copies of a tile are halved and rounded down, so a quad is two pairs and a pung is one: the
    // first row gives 2+3 and the second 1+1+3, both 5.
    int pairs;
    // Tiles still missing for four pungs and a pair. In the first row the quad serves as one pung,
    // the three pairs need one tile each and a lone honour needs one to become the pair, which
    // makes 4. The value 100 stands for out of reach.
    int pungNeed;
  };
  const std::vector<Case> cases = {
      {"a quad and three pairs", ids("1w 1w 1w 1w 2w 2w 3w 3w 4w 4w E S W"), pf::Table::array(), 5, 4},
      {"two pungs and three pairs", ids("1w 1w 1w 2w 2w 2w 3w 3w 4w 4w 5w 5w E"), pf::Table::array(), 5, 2},
      {"four pungs and a pair", ids("1w 1w 1w 2w 2w 2w 3w 3w 3w 4w 4w 4w 5w 5w"), pf::Table::array(), 5, 0},
      {"a melded pung counts as a set, fewer than 13 in hand hold no pairs",
       ids("2w 2w 2w 3w 3w 4w 4w 5w 5w E"),
       pf::Table::array({peng(1)}),
       0,
       2},
      {"a chow meld rules all pungs out",
       ids("2w 2w 2w 3w 3w 4w 4w 5w 5w E"),
       pf::Table::array({{{"action", 6}, {"cards", ids("3s 2s 4s")}, {"uid", 7}, {"fromUid", 8}}}),
       0,
       100},
  };
  for (const Case& c : cases) {
    AiSeatHand ai(hand(c.held, {{"pairList", c.melds}}));
    EXPECT_EQ(ai.ai_duiziCount(), c.pairs) << c.what;
    EXPECT_EQ(ai.ai_pengpenghuNeedCount(), c.pungNeed) << c.what;
  }
}

TEST(AiSeatHand, StrongestSuit) {
  struct Case {
    const char* what;
    std::vector<int> held;
    pf::Table melds;
    // Tile count and suit type, melds included. Melds in two different types give {0, 0} even when
    // the whole concealed hand is of one suit, as in the first row.
    std::pair<int, int> answer;
  };
  const std::vector<Case> cases = {
      {"melds of characters and honours", ids("1w 2w 3w 4w"), pf::Table::array({peng(tileId("5w")), peng(tileId("E"))}),
       {0, 0}},
      {"a pung and seven characters", ids("1w 2w 3w 4w 6w 7w 8w 1t"), pf::Table::array({peng(tileId("5w"))}),
       {10, kWanType}},
      {"honours lead", ids("E E S W 1s"), pf::Table::array(), {4, kZiType}},
      {"nothing held", {}, pf::Table::array(), {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AiSeatHand(hand(c.held, {{"pairList", c.melds}})).ai_qingyiseCountAndType(), c.answer) << c.what;
  }
}

TEST(AiSeatHand, DealModelHand) {
  // Thirteen deal-model tiles, three of them laid down in a pung of the 1 of characters.
  const std::vector<int> deal = ids("1w 1w 1w 2w 3w 4w 5w 6w 7w 8w 9w 1s 2s");
  // Ten tiles in hand plus the melded pung make thirteen. East and South are not in the deal
  // model; they sit where its 1 and 2 of bamboo, ids 10 and 11, are still missing.
  AiSeatHand robot(hand(ids("2w 3w 4w 5w 6w 7w 8w 9w E S"),
                        {{"isRobot", true},
                         {"dealCards", deal},
                         {"dealWinCards", {12, 13, 12}},
                         {"pairList", pf::Table::array({peng(1)})}}));
  EXPECT_TRUE(robot.ai_isDealCardPlayer());
  // The melded pung uses up the three 1s of characters, which leaves ten of the thirteen model
  // tiles.
  EXPECT_EQ(robot.ai_getRemianDealHandCardDataArr(), ids("2w 3w 4w 5w 6w 7w 8w 9w 1s 2s"));
  EXPECT_EQ(robot.ai_getNeedNeedBestDrawCardIdList(), (std::vector<int>{10, 11}));
  const auto forbidden = robot.ai_disabelDrawCardCountMap();
  const int sum = std::accumulate(forbidden.begin(), forbidden.end(), 0,
                                  [](int acc, const auto& entry) { return acc + entry.second; });
  // The two missing model tiles, 10 and 11, count one each, and the reserved winning tiles add two
  // of 12 and one of 13: 1+1+2+1 = 5.
  EXPECT_EQ(sum, 5);
  EXPECT_EQ(forbidden.at(12), 2);
  // Using at() also requires the key to be present: the held 2 of characters stays in the map with
  // a count of 0.
  EXPECT_EQ(forbidden.at(2), 0) << "never below 0";

  EXPECT_FALSE(
      AiSeatHand(hand(ids("1w"), {{"uid", 1234567}, {"isRobot", false}, {"dealCards", deal}})).ai_isDealCardPlayer())
      << "not a robot";
  EXPECT_FALSE(AiSeatHand(hand(ids("1w"), {{"isRobot", true}})).ai_isDealCardPlayer()) << "no deal-model hand";
  EXPECT_TRUE(AiSeatHand(hand(ids("1w"))).ai_getRemianDealHandCardDataArr().empty());
}

TEST(AiSeatHand, AutoPlayNeedsNoThinkingTime) {
  EXPECT_TRUE(AiSeatHand(hand(ids("1w 2w"), {{"host", true}})).ai_isImmediateAction());
  EXPECT_TRUE(AiSeatHand(hand(ids("1w 2w"))).ai_isImmediateAction()) << "nothing offered";
}

using AiSpecialHandTest = AiRoundTest;

TEST_F(AiSpecialHandTest, TargetsAtTheFirstDiscardOfAFourPlayerHall) {
  // 53 tiles dealt: 83 unseen. The banker's hands differ by what each pursues.
  struct Case {
    const char* what;
    std::vector<int> banker;
    // At 83 unseen tiles seven of one suit are enough for a flush and six are not. A refusal is
    // {0, 0}, not the real count with a flag.
    std::pair<int, int> flush;
    bool pairs;
    bool pungs;
  };
  const std::vector<Case> cases = {
      {"seven characters", ids("1w 2w 3w 4w 5w 6w 7w 1s 4s 7s 1t 4t 7t E"), {7, kWanType}, false,
       false},
      {"six characters", ids("1w 2w 3w 4w 5w 6w 9s 1s 4s 7s 1t 4t 7t E"), {0, 0}, false, false},
      {"four pairs",
       ids("1w 1w 4w 4w 2s 2s 5t 5t 7s 1t 8t E S W"),
       {0, 0},
       true,
       true},
      {"three pungs: a need of 3",
       ids("1w 1w 1w 2s 2s 2s 5t 5t 5t 1t 8t E S W"),
       {0, 0},
       false,
       true},
  };
  for (const Case& c : cases) {
    auto round = SeatData::create<GuoBiaoSeatData>(seatTable({1, 2, 3, kOwnUid},
                                                             {c.banker,
                                                              ids("8w 8w 9w 3s 3s 5s 2t 3t 3t 6t Z F B"),
                                                              ids("9w 9w 6s 6s 8s 8s 9t 9t N N N Z F"),
                                                              ids("7w 9s 9s 2t 6t 6t 8t 9t S W Z F B")},
                                                             1, gameStart()));
    ASSERT_NE(round, nullptr);
    // The expected answers hold for this wall size only, so a change in the dealt hands has to
    // stop the case here.
    ASSERT_EQ(round->getRemainCount(), 83u) << c.what;
    AiSeatHand ai(round->getPlayerCardsDataWithUid(1));
    EXPECT_EQ(ai.ai_isDoQingyise(*round), c.flush) << c.what;
    EXPECT_EQ(ai.ai_isDoQiduizi(*round), c.pairs) << c.what;
    EXPECT_EQ(ai.ai_isDoPengpenghu(*round), c.pungs) << c.what;
  }
}

// A seat keeps its special-hand answers while only the others move, and takes them again after
// each of its own moves, a pass included.
TEST_F(AiSpecialHandTest, AnAnswerHoldsUntilTheSeatsOwnMove) {
  auto round = SeatData::create<GuoBiaoSeatData>(seatTable({1, 2, 3, kOwnUid},
                                                           {ids("1w 1w 4w 4w 2s 2s 5t 5t 7s 1t 8t E S W"),
                                                            ids("8w 8w 9w 3s 3s 5s 2t 3t 3t 6t Z F B"),
                                                            ids("9w 9w 6s 6s 8s 8s 9t 9t N N N Z F"),
                                                            ids("7w 9s 9s 2t 6t 6t 8t 9t S W Z F B")},
                                                           1, gameStart()));
  auto robot = round->getPlayerCardsDataWithUid(1);
  // The same object is asked all three times; the test is about what is kept between its answers.
  AiSeatHand ai(robot);
  ASSERT_TRUE(ai.ai_isDoQiduizi(*round)) << "83 unseen: four pairs are enough";
  // Another seat takes 18 tiles off the wall: at 65 unseen five pairs are needed.
  for (int i = 0; i < 18; ++i) ASSERT_TRUE(round->drawAndDiscardOneCardForWeakGame(2));
  ASSERT_EQ(round->getRemainCount(), 65u);
  EXPECT_TRUE(ai.ai_isDoQiduizi(*round)) << "kept while the seat has not moved";
  // A pass brings no fifth pair, so the changed answer below can only come from asking again at
  // the smaller wall.
  const auto pass = SeatActionData::create({{"uid", 1}, {"action", MjAction::kPass}, {"number", 2}});
  ASSERT_TRUE(robot->action(pass.get(), round->getLastActionData().get()));
  EXPECT_FALSE(ai.ai_isDoQiduizi(*round)) << "taken again after its own pass";
}

// With no tile left unseen no special hand is pursued: an empty wall is not a wall of 30.
TEST_F(AiSpecialHandTest, AnEmptyWallPursuesNoFlush) {
  auto round = SeatData::create<GuoBiaoSeatData>(seatTable({1, 2, 3, kOwnUid},
                                                           {ids("1w 1w 1w 2w 3w 4w 5w 6w 7w 8w 9w 9w 9w E"),
                                                            ids("8s 8s 9s 3s 3s 5s 2t 3t 3t 6t Z F B"),
                                                            ids("2s 2s 6s 6s 8s 4s 9t 9t N N N Z F"),
                                                            ids("7s 9s 9s 2t 6t 6t 8t 9t S W Z F B")},
                                                           1, gameStart()));
  while (round->getRemainCount() > 0) ASSERT_TRUE(round->drawAndDiscardOneCardForWeakGame(2));
  // Created after the wall has run out, so no answer from a fuller wall can have been kept.
  AiSeatHand ai(round->getPlayerCardsDataWithUid(1));
  EXPECT_EQ(ai.ai_isDoQingyise(*round), std::make_pair(0, 0)) << "thirteen characters would do at 30 unseen";
}

}  // namespace
}  // namespace mj::aitest
