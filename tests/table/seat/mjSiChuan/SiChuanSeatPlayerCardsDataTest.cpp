/*
 * Checks how a Sichuan seat's hand treats its void suit: in display order, melds, flow checks and
 * the counts a robot plays by. Most tests build a lone seat from a table through hand(); the last
 * one deals a full four-seat round, because the robot's choice also depends on the unseen tiles.
 * Winning is compared across three variants, which differ in whether a seat plays on afterwards.
 */
#include "table/seat/mjSiChuan/SiChuanSeatPlayerCardsData.h"

#include <gtest/gtest.h>

#include "table/ai/AiSeatHand.h"
#include "table/seat/ChargeStatusConfig.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjCardId.h"
#include "table/seat/mjSiChuan/FengKuangXueZhanSeatPlayerCardsData.h"
#include "table/seat/mjSiChuan/XueLiuChengHeSeatPlayerCardsData.h"
#include "table/seat/mjSiChuan/XueZhanDaoDiSeatPlayerCardsData.h"
#include "table/seat/mjSiChuan/SiChuanRoundFixture.h"
#include "platform/base/Random.h"
#include "support/HandNotation.h"

namespace mj::test {
namespace {

using testsupport::ids;

namespace A = MjAction;

// A missing lack leaves the key out of the table, which stands for a suit not chosen yet. A draw
// of 0 means no drawn tile, which is unambiguous as ids start at 1. The drawn tile must also be
// listed in tiles.
std::shared_ptr<SiChuanSeatPlayerCardsData> hand(const std::vector<int>& tiles, std::optional<int> lack, int draw = 0) {
  pf::Table table = {{"uid", kRight}, {"isRobot", true}, {"handList", tiles}};
  if (lack) table["lack"] = *lack;
  if (draw) table["draw"] = draw;
  return SiChuanSeatPlayerCardsData::create(table);
}

// Overloads testsupport::ids, so that a card array and a notation string compare as the same id
// lists.
std::vector<int> ids(const CardDataArr& cards) { return CardData::toIdList(cards); }

using SiChuanSeatPlayerCardsDataTest = SiChuanRoundTest;

TEST_F(SiChuanSeatPlayerCardsDataTest, TheVoidSuitIsShownLastAndTheDrawnTileAtTheEnd) {
  // Bamboo is void, yet 5w still stands behind it: the drawn tile is taken out of its place among
  // the characters and put after everything else.
  EXPECT_EQ(ids(hand(ids("1w 2w 5w 2s 3s 2t"), kSuoType, 5)->getUIHandCardDataArr()), ids("1w 2w 2t 2s 3s 5w"));
  EXPECT_EQ(ids(hand(ids("1w 2w 5w 2s 3s 2t"), std::nullopt)->getUIHandCardDataArr()), ids("1w 2w 5w 2s 3s 2t"));
}

TEST_F(SiChuanSeatPlayerCardsDataTest, TheVoidSuitIsNeverMelded) {
  auto seat = hand(ids("2s 2s 2s 2s 1w 1w 1w 2w 3w 4w 5w 6w 7w"), kSuoType);
  // Four 2s (id 11) are held, enough for a pung or a kong, so only the void suit can refuse them.
  // The three 1w show that the same calls succeed in another suit.
  EXPECT_EQ(seat->getPeng(CardData::create(11)), nullptr);
  EXPECT_EQ(seat->getChowGang(CardData::create(11)), nullptr);
  EXPECT_NE(seat->getPeng(CardData::create(1)), nullptr);
  EXPECT_NE(seat->getChowGang(CardData::create(1)), nullptr);
  // The optional is set but the list is empty; callers have to tell these two results apart.
  ASSERT_TRUE(seat->getAnGangArr().has_value());
  EXPECT_TRUE(seat->getAnGangArr()->empty()) << "four bamboo make no concealed kong";
  // 6w and 7w would make a run with 8w, so this is a refusal of chows as such, not a lack of
  // tiles.
  EXPECT_FALSE(seat->getChowArr(CardData::create(8)).has_value());
  EXPECT_FALSE(seat->getEnableRequestChow());
  EXPECT_FALSE(seat->getEnableRequestDouble());
}

TEST_F(SiChuanSeatPlayerCardsDataTest, ASelfDrawnWinLeavesTheTileShownApart) {
  const std::vector<int> tiles = ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 2s 2s 2s 5s 5s");
  struct Case {
    const char* what;
    std::shared_ptr<SiChuanSeatPlayerCardsData> seat;
    bool playing;
  };
  // All 14 tiles are listed with the winning 5s (id 14) among them as the draw; winning takes that
  // one out and leaves 13.
  pf::Table table = {{"uid", kRight}, {"handList", tiles}, {"draw", 14}, {"lack", kTongType}};
  for (const Case& c : {Case{"blood-flowing", XueLiuChengHeSeatPlayerCardsData::create(table), true},
                        Case{"crazy blood battle", FengKuangXueZhanSeatPlayerCardsData::create(table), true},
                        Case{"blood battle", XueZhanDaoDiSeatPlayerCardsData::create(table), false}}) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.seat, nullptr);
    EXPECT_TRUE(c.seat->win(CardData::create(14), A::kDrawWin, nullptr));
    EXPECT_EQ(c.seat->getHandCardDataArr()->size(), 13u);
    EXPECT_EQ(c.seat->getDrawCardData(), nullptr);
    EXPECT_EQ(ids(*c.seat->getDidWinCardDataArr()), std::vector<int>{14});
    EXPECT_EQ(*c.seat->getDrawWinCards(), std::vector<int>{14});
    EXPECT_EQ(c.seat->toTable()["didWinCards"], pf::Table({14}));
    // Only the blood battle seat is finished by its win and moves to kWinEnd; the other two keep
    // kInit and go on playing.
    EXPECT_EQ(c.seat->getIsPlaying(), c.playing);
    EXPECT_EQ(c.seat->getChargeStatus(), c.playing ? ChargeStatus::kInit : ChargeStatus::kWinEnd);
  }
  // A win on a discard leaves the hand as it is.
  auto seat = XueLiuChengHeSeatPlayerCardsData::create(
      {{"uid", kRight}, {"handList", ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 2s 2s 2s 5s")}, {"lack", kTongType}});
  seat->win(CardData::create(14), A::kChowWin, nullptr);
  EXPECT_EQ(seat->getHandCardDataArr()->size(), 13u);
  // Draw wins are recorded apart from the wins as a whole: this one counts in
  // getDidWinCardDataCount but leaves getDrawWinCards unset.
  EXPECT_FALSE(seat->getDrawWinCards().has_value());
  EXPECT_EQ(seat->getDidWinCardDataCount(), 1u);
}

TEST_F(SiChuanSeatPlayerCardsDataTest, TheSuggestedVoidSuitIsTheShortestSuitWithTiesHalfEach) {
  // Ties are broken at random, so the seed is set before the first call to keep the counts
  // repeatable.
  pf::setRandom(std::make_shared<pf::Random>(36));
  // Five characters against four bamboo and four dots: a tie for the shortest suit. An even split
  // gives about 200 each in 400 calls, which leaves the bound of 150 wide room.
  auto seat = hand(ids("1w 2w 3w 4w 5w 1s 2s 3s 4s 1t 2t 3t 4t"), std::nullopt);
  int bamboo = 0, dots = 0;
  for (int i = 0; i < 400; ++i) {
    const auto type = seat->getBestLackCardType();
    ASSERT_TRUE(type.has_value());
    bamboo += *type == kSuoType ? 1 : 0;
    dots += *type == kTongType ? 1 : 0;
  }
  EXPECT_EQ(bamboo + dots, 400) << "never characters, the longest suit";
  EXPECT_GT(bamboo, 150);
  EXPECT_GT(dots, 150);
  EXPECT_FALSE(hand({}, std::nullopt)->getBestLackCardType().has_value());
  // With 2, 2 and 1 tiles there is no tie, so a single call is enough.
  EXPECT_EQ(hand(ids("1w 2w 1s 2s 1t"), std::nullopt)->getBestLackCardType(), kTongType);
}

TEST_F(SiChuanSeatPlayerCardsDataTest, FlowChecksReadTheVoidSuitAndTheWaits) {
  const struct {
    const char* what;
    std::vector<int> tiles;
    int chargeStatus;
    bool pig, unready;
  } cases[] = {
      {"still holds a void-suit tile", ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 2s 2s 2s 2t"), ChargeStatus::kInit, true, false},
      {"ready", ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 2s 2s 2s 5s"), ChargeStatus::kInit, false, false},
      {"not ready", ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 2s 2s 4s 8s"), ChargeStatus::kInit, false, true},
      {"gave up", ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 2s 2s 2s 2t"), ChargeStatus::kGiveUp, false, false},
  };
  // Dots are void throughout. The ready hand has three runs, a pung of 2s and a lone 5s waiting
  // for its pair. A seat still holding 2t fails only the first check, never both, and giving up
  // exempts the same tiles from either.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto seat = hand(c.tiles, kTongType);
    seat->setChargeStatus(c.chargeStatus);
    EXPECT_EQ(seat->chaHuaZhu(), c.pig);
    EXPECT_EQ(seat->chaDaJiao(), c.unready);
    // The getters are read after the checks have run and must agree with them.
    EXPECT_EQ(seat->getIsHuaZhu(), c.pig);
    EXPECT_EQ(seat->getIsDaJiao(), c.unready);
  }
}

TEST_F(SiChuanSeatPlayerCardsDataTest, RobotCountsLeaveTheVoidSuitOut) {
  auto seat = hand(ids("1w 1w 2w 2w 2w 3w 3w 3w 3w 1t 1t 2t 2t"), kTongType);
  // 1w and 2w give one pair each and the four 3w give two, making 4; the dots would have raised it
  // to 6.
  EXPECT_EQ(seat->ai_duiziCount(), 4);
  // Two pungs, 2w and 3w, stand outside the void suit. The missing tiles are one to turn the 1w
  // pair into a pung, two for a fourth pung and one for the final pair: 4.
  EXPECT_EQ(seat->ai_pengpenghuNeedCount(), (4 - 2) * 2 - 1 + 1);
  EXPECT_TRUE(seat->ai_isLack(CardData::create(19)));
  EXPECT_FALSE(seat->ai_isLack(CardData::create(1)));
  // The robot's hand tests, through which its special-hand targets are chosen, read the same counts.
  const AiSeatHand robotTests(seat);
  EXPECT_EQ(robotTests.ai_duiziCount(), 4);
  EXPECT_EQ(robotTests.ai_pengpenghuNeedCount(), (4 - 2) * 2 - 1 + 1);
  EXPECT_TRUE(robotTests.ai_isLack(CardData::create(19)));
  // Six pairs are held, yet a hand this short counts none.
  EXPECT_EQ(hand(ids("1w 1w 2w 2w 3w 3w 4w 4w 5w 5w 6w 6w"), kTongType)->ai_duiziCount(), 0) << "12 tiles";
  auto robot = hand(ids("1w 2w"), kTongType);
  EXPECT_FALSE(robot->isNeedConfirmLose());
  robot->setChargeStatus(ChargeStatus::kCharge);
  EXPECT_TRUE(robot->isNeedConfirmLose());
}

// A robot weighing seven pairs and all pungs at 55 unseen tiles (where a Sichuan hall asks for 4
// pairs, or at most 5 missing tiles) counts nothing of its void suit, dots.
TEST_F(SiChuanSeatPlayerCardsDataTest, ARobotsSpecialHandsLeaveItsVoidSuitOut) {
  const struct {
    const char* what;
    std::vector<int> tiles;
    bool sevenPairs, allPungs;
  } cases[] = {
      {"two of four pairs are dots", ids("1w 1w 2w 2w 1t 1t 2t 2t 4w 6w 8w 3s 7s"), false, false},
      {"the same pairs outside the void suit", ids("1w 1w 2w 2w 1s 1s 2s 2s 4w 6w 8w 3s 7s"), true, true},
      {"the pungs are dots", ids("1t 1t 1t 2t 2t 2t 1w 1w 3w 5w 7w 9w 3s"), false, false},
      {"the same pungs outside the void suit", ids("1s 1s 1s 2s 2s 2s 1w 1w 3w 5w 7w 9w 3s"), false, true},
  };
  // In the second case four pairs meet the pair limit, and five more tiles would complete all
  // pungs, exactly the most allowed. The fourth case has only three pairs, but needs just 4 tiles
  // for all pungs.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The hands hold 14 + 13 + 13 + 13 = 53 of the 108 tiles, which leaves the 55 asserted below.
    // A new case must keep 13 tiles, or the thresholds it is judged by may shift. The other seats
    // hold no 1 or 2 of any suit, so cases can use those freely.
    std::vector<SiChuanSeat> seats = {{kSelf, 1000, ids("3w 3w 3w 4s 4s 4s 5s 5s 5s 6s 6s 6s 8s 9s"), kTongType},
                                      {kRight, 1000, c.tiles, kTongType},
                                      {kTop, 1000, ids("4t 4t 4t 5t 5t 5t 6t 6t 6t 7t 7t 7t 8t"), kTongType},
                                      {kLeft, 1000, ids("9w 9w 9w 7s 7s 7s 8s 8s 8s 8t 8t 8t 9t"), kTongType}};
    auto game = round(kSiChuanXueLiuGame, seats, kSelf, {{"action", A::kGameStart}, {"number", 1}}, kSeatPlaying, 103);
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->getRemainCount(), 55u);
    AiSeatHand robot(game->getPlayerCardsDataWithUid(kRight));
    EXPECT_EQ(robot.ai_isDoQiduizi(*game), c.sevenPairs);
    EXPECT_EQ(robot.ai_isDoPengpenghu(*game), c.allPungs);
  }
}

}  // namespace
}  // namespace mj::test
