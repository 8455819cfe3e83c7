/*
 * The same tile, hand or round is given to robots of different levels, and their answers are
 * compared. Most tests make a row that holds just a level, let AiData::create choose the robot for
 * it, and ask that robot directly, so the level is the one thing that differs. Rounds come from
 * the shared fixture, and the pursuit tests swap in a hand for kC and first confirm which special
 * hand it goes for. Tile ratings are checked as exact values, decisions by their action.
 */
#include <gtest/gtest.h>

#include "table/seat/SeatVariantRegistry.h"
#include "table/ai/AiData.h"
#include "table/ai/AiFixture.h"
#include "table/ai/AiSeatHand.h"
#include "table/ai/BestAiData.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "support/HandNotation.h"

namespace mj::aitest {
namespace {

using testsupport::ids;

using namespace mj::test;



// With no other column set, differences between two robots made this way come from the level
// alone.
KParamsDataPtr levelRow(int level) { return KParamsData::create(pf::Table{{"aiLevel", level}}); }

using AiLevelsTest = AiRoundTest;

TEST_F(AiLevelsTest, CreatePicksTheClassOfTheRowsLevel) {
  struct Case {
    int level;
    const char* name;
  };
  // Levels 0 and 7 share the name of level 3, but a shared name does not mean equal play: level 0
  // rates the bamboo one differently from level 3 in the Guiyang test below.
  for (const Case& c : std::vector<Case>{{1, "极好"}, {2, "较好"}, {3, "普通"}, {4, "笨笨"}, {0, "普通"}, {7, "普通"}}) {
    EXPECT_EQ(AiData::create(levelRow(c.level))->getName(), c.name) << c.level;
  }
  EXPECT_NE(dynamic_cast<BestAiData*>(AiData::create(levelRow(1)).get()), nullptr);
}

TEST_F(AiLevelsTest, TheBestRobotWinsOnlyOnItsOwnDraw) {
  // The own seat let go of the 5 of characters, on which the robot kC waits.
  pf::Table table = ownDiscardWaitedByC();
  auto r = round(table);
  ASSERT_TRUE(r->getPlayerCardsDataWithUid(kC)->getEnableWin());
  // The precondition matters: the best robot is expected to pass up the discard win in a round
  // where this flag is off.
  ASSERT_FALSE(r->getEnableWinMore());
  SeatActionDataPtr best = AiData::create(levelRow(1))->getAiAction(*r, kC);
  ASSERT_NE(best, nullptr);
  // Only the win is ruled out; which other action the robot picks is left open.
  EXPECT_NE(best->getAction(), MjAction::kChowWin) << "a discard win goes by";
  SeatActionDataPtr normal = AiData::create(levelRow(3))->getAiAction(*r, kC);
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(normal->getAction(), MjAction::kChowWin);

  // The same waiting hand after drawing the 5 itself.
  pf::Table drew = {{"uid", kC}, {"action", MjAction::kDraw}, {"cards", ids("5w")}, {"number", 11}};
  // The drawn tile is part of the hand as well as the draw field, so thirteen tiles become
  // fourteen.
  std::vector<int> withDraw = kWaitsRunC;
  withDraw.push_back(tileId("5w"));
  pf::Table own = seatTable({kD, kOwn, kC, kB},
                            {ids("1t 1t 5t 6t 7t E E W W N N 9s 9s"),
                             ids("1w 2w 3w 2s 3s 4s 2t 3t 4t S S S F"),
                             withDraw,
                             ids("6w 7w 5t 6t 7t 7t 8t 9t 7s 8s 9s B B")},
                            kOwn, drew);
  // Index 2 is kC, since the seats are listed as kD, kOwn, kC, kB. The draw field, the hand and
  // the last action must all name the same tile.
  own["playerCards"][2]["draw"] = tileId("5w");
  auto selfDraw = round(own);
  ASSERT_TRUE(selfDraw->getPlayerCardsDataWithUid(kC)->getEnableWin());
  BestAiData best1(levelRow(1));
  EXPECT_EQ(best1.getWinAction(*selfDraw, *selfDraw->getPlayerCardsDataWithUid(kC)), MjAction::kWin);
  // The earlier round, where the 5 came from a discard, gives no win action at all, although the
  // seat is able to win.
  EXPECT_EQ(best1.getWinAction(*r, *r->getPlayerCardsDataWithUid(kC)), std::nullopt);
}

TEST_F(AiLevelsTest, TheWeakRobotDeclaresTingOnAnyReadyDiscard) {
  // Letting the white dragon go leaves the banker waiting on the 3 of dots, one copy shown: the
  // base play only discards with three unseen copies, the weak robot declares at once.
  const std::vector<int> banker = ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 3s 3s 1t 2t B");
  pf::Table table = seatTable({kOwn, kB, kC, kD}, {kFillC, banker, kFillD, kFillB}, kB, gameStart());
  // Of four copies of the 3 of dots one is shown, which leaves three unseen, one short of what the
  // base play asks for before it declares.
  table["playerCards"][2]["outList"] = pf::Table::parse(R"([{"card": 21, "status": 0}])");
  auto r = round(table);
  struct Case {
    int level;
    int kind;
  };
  for (const Case& c : std::vector<Case>{{0, MjAction::kDiscard}, {4, MjAction::kTing}, {1, MjAction::kDiscard}}) {
    SeatActionDataPtr answer = AiData::create(levelRow(c.level))->getAiAction(*r, kB);
    ASSERT_NE(answer, nullptr) << c.level;
    EXPECT_EQ(answer->getAction(), c.kind) << c.level;
  }
}

// The weak level gives 2 to any direct neighbour, even beside a terminal, and nothing across a
// gap, where the base gives 1 or 0.1. The rated tile stands first in the list and adds nothing for
// itself: a pair rates 2, from the other copy.
TEST_F(AiLevelsTest, DiscardEvaluationByLevel) {
  struct Case {
    const char* what;
    int tile;
    std::vector<int> others;
    double base, weak;
  };
  const std::vector<Case> cases = {
      {"beside a terminal", tileId("2w"), {tileId("1w")}, 1, 2},
      {"two apart", tileId("5w"), {tileId("7w")}, 1, 0},
      {"far apart", tileId("1w"), {tileId("9w")}, 0.1, 0},
      {"another copy", tileId("5w"), {tileId("5w")}, 2, 2},
  };
  pf::Table table = seatTable({kOwn, kB, kC, kD}, {kFillC, kFillB, kFillD, kFillB}, kB, gameStart());
  auto r = round(table);
  for (const Case& c : cases) {
    CardDataArr compare{CardData::create(c.tile)};
    for (int id : c.others) compare.push_back(CardData::create(id));
    EXPECT_DOUBLE_EQ(AiData::create(levelRow(3))->getEvaluation(*r, compare, std::nullopt, compare[0]), c.base)
        << c.what;
    EXPECT_DOUBLE_EQ(AiData::create(levelRow(4))->getEvaluation(*r, compare, std::nullopt, compare[0]), c.weak)
        << c.what;
  }
}

TEST_F(AiLevelsTest, TheMiddleRobotRatesTheChickenLikeAnyTile) {
  auto r = round(seatTable({kOwn, kB, kC, kD}, {kFillC, kFillB, kFillD, kFillB}, kB, gameStart()), kGuiYangZhuoJiGame);
  ASSERT_TRUE(r->getIsGuiYangZhuoJiGame());
  CardDataArr compare{CardData::create(tileId("1s")), CardData::create(tileId("2s"))};
  struct Case {
    int level;
    double value;
  };
  // The 2 of bamboo is a neighbour beside a terminal, worth 1 to the base and 2 to the weak level.
  // Level 3 stays at that 1, while levels 0 and 4 add 2 for the bamboo one, giving 1 + 2 = 3 and 2
  // + 2 = 4.
  for (const Case& c : std::vector<Case>{{3, 1}, {0, 3}, {4, 4}}) {
    EXPECT_DOUBLE_EQ(AiData::create(levelRow(c.level))->getEvaluation(*r, compare, std::nullopt, compare[0]), c.value)
        << c.level;
  }
}

// The robot kC's hands that pursue a special hand: six pairs short of seven, and a characters flush.
const std::vector<int> kSevenPairsC = ids("1w 1w 4w 4w 2s 2s 7s 7s 3t 3t E S N");
// Eleven of the thirteen tiles are characters; the 5 of bamboo and the white dragon are the strays
// that the cases rate.
const std::vector<int> kFlushC = ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 9w 9w 5s B");

class AiPursuitTest : public AiLevelsTest {
 protected:
  // The round with kC holding the hand; checks what it pursues.
  std::shared_ptr<SeatData> roundWithC(const std::vector<int>& hand, bool sevenPairs, int flush) {
    // Only kC's hand is replaced. The checks on what it pursues guard the ratings that follow,
    // since those differ between levels only when a special hand is recognised. A flush of 0 means
    // none.
    pf::Table table = ownDiscardWaitedByC();
    table["playerCards"][2]["handList"] = hand;
    auto r = round(table);
    AiSeatHand tests(r->getPlayerCardsDataWithUid(kC));
    EXPECT_EQ(tests.ai_isDoQiduizi(*r), sevenPairs);
    EXPECT_EQ(tests.ai_isDoQingyise(*r).second, flush);
    return r;
  }
};

TEST_F(AiPursuitTest, TheStrongLevelsRateDrawsByTheSpecialHandTheyPursue) {
  struct Case {
    const char* what;
    // The reference binds to the hands defined at file level, which outlive the table of cases.
    const std::vector<int>& hand;
    bool sevenPairs;
    int flush;
    int tile;
    double pursuing, plain;  // levels 1 and 2; levels 3 and 4
  };
  // Both tiles are already held once, so the plain levels rate a second copy at 2. For seven pairs
  // that copy completes a pair and rises to 8; for the flush it is off suit and falls to 0.
  const std::vector<Case> cases = {
      {"seven pairs: a single held pairs up", kSevenPairsC, true, 0, tileId("S"), 8, 2},
      {"a characters flush: a bamboo single is a stray", kFlushC, false, kWanType, tileId("5s"), 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = roundWithC(c.hand, c.sevenPairs, c.flush);
    const auto hand = r->getPlayerCardsDataWithUid(kC);
    const CardDataPtr card = CardData::create(c.tile);
    for (int level : {1, 2}) {
      EXPECT_DOUBLE_EQ(AiData::create(levelRow(level))->getCardEvaluationForSelf(*r, *hand, card), c.pursuing) << level;
    }
    for (int level : {3, 4}) {
      EXPECT_DOUBLE_EQ(AiData::create(levelRow(level))->getCardEvaluationForSelf(*r, *hand, card), c.plain) << level;
    }
  }
}

TEST_F(AiPursuitTest, TheStrongLevelsKeepTheirSpecialHandWhenTheyDiscard) {
  struct Case {
    const char* what;
    const std::vector<int>& hand;
    bool sevenPairs;
    int flush;
    std::vector<int> compare;  // the evaluated tile first
    double pursuing, plain;
  };
  // The pursued hand scales the plain rating: a neighbour is worth 2, and a tenth of that is 0.2.
  // The honour pair B and Z has a plain rating of 0, so its 0.01 is added rather than scaled.
  const std::vector<Case> cases = {
      {"seven pairs: a neighbour barely counts", kSevenPairsC, true, 0, ids("4w 5w"), 0.2, 2},
      {"seven pairs: a copy counts in full", kSevenPairsC, true, 0, ids("4w 4w"), 2, 2},
      {"a flush: a tile of another suit counts a tenth", kFlushC, false, kWanType, ids("5s 6s"), 0.2, 2},
      {"a flush: its own suit in full", kFlushC, false, kWanType, ids("5w 6w"), 2, 2},
      {"a flush: another honour counts a little", kFlushC, false, kWanType, ids("B Z"), 0.01, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = roundWithC(c.hand, c.sevenPairs, c.flush);
    const auto hand = r->getPlayerCardsDataWithUid(kC);
    const CardDataArr compare = CardData::createArr(c.compare);
    for (int level : {1, 2}) {
      const AiDataPtr ai = AiData::create(levelRow(level));
      // The special hand is worked out from the whole hand and passed in, because the short
      // compare list could not reveal it; some compared tiles are not even in that hand.
      EXPECT_DOUBLE_EQ(ai->getEvaluation(*r, compare, std::nullopt, compare[0], ai->getSpecialHand(*r, *hand)),
                       c.pursuing)
          << level;
    }
    const AiDataPtr plain = AiData::create(levelRow(3));
    // Level 3 is handed its own special-hand result in the same way and still gives the plain
    // rating.
    EXPECT_DOUBLE_EQ(plain->getEvaluation(*r, compare, std::nullopt, compare[0], plain->getSpecialHand(*r, *hand)),
                     c.plain);
  }
}

TEST(BestAiData, RemoveCardDataTakesCopiesFromTheEnd) {
  CardDataArr list = testsupport::tiles("1w 2w 1w 3w 1w");
  // The pointer is kept because ids cannot tell one copy of the 1 of characters from another.
  const CardDataPtr first = list[0];
  // Two of the three copies go, at positions 4 and 2, leaving 1w 2w 3w. The second call then finds
  // a single copy where two are asked for, so it must fail without removing that one.
  EXPECT_TRUE(BestAiData::removeCardData(list, 1, 2));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0], first) << "the copies nearest the end go";
  EXPECT_FALSE(BestAiData::removeCardData(list, 1, 2));
  EXPECT_EQ(list.size(), 3u) << "too few copies leave the list unchanged";
}

}  // namespace
}  // namespace mj::aitest
