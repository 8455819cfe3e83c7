/*
 * Checks how a seat in a round becomes a scored win, from the pattern ids found to the total
 * points. Most tests build a TestRound, directly or through score(), and hand it to
 * createWithSeatData, which gives null when there is no win to score. The ids are compared as
 * whole lists, so their order counts: the hand pattern first, then 2001 for heavenly ready, then
 * the manner of winning. The last test needs no round and asks about a tile against a loose hand.
 */
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiMjData.h"

#include <gtest/gtest.h>

#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/RulesHostValues.h"
#include "rules/mahjongLogic/ScoringRound.h"
#include "rules/mjGuiYangZhuoJi/GYZJPointIdConfig.h"
#include "platform/base/BuildConfig.h"

namespace mj {
namespace {

using namespace scoringtest;

constexpr int kBanker = 1;
constexpr int kWinner = 2;
constexpr int kOther = 3;

// A null record reads as an empty list, so tests assert that the record exists before they compare
// its ids.
std::vector<int> ids(const std::shared_ptr<GuiYangZhuoJiMjData>& data) {
  return data ? MjCalculate::getAllPointId(data->getPointDataArr()) : std::vector<int>{};
}

// How the winning tile came: what the round's last action was, who made it, and the win kind.
struct Manner {
  int lastAction;
  int lastUid;
  int winAction;
};

// The win kind decides the manner id in the cases below: kDrawWin brings 2002, kQiangGangWin 2003,
// kDiscardGangWin 2004, and kChowWin none. kPlainDiscard and kAfterKong differ in nothing else,
// since both have a discard by kOther as the last action.
constexpr Manner kSelfDraw{MjAction::kDraw, kWinner, MjAction::kDrawWin};
constexpr Manner kOwnKongDraw{MjAction::kGangDraw, kWinner, MjAction::kDrawWin};
constexpr Manner kPlainDiscard{MjAction::kDiscard, kOther, MjAction::kChowWin};
constexpr Manner kRobbing{MjAction::kMingGang, kOther, MjAction::kQiangGangWin};
constexpr Manner kAfterKong{MjAction::kDiscard, kOther, MjAction::kDiscardGangWin};

// One win and its expected score. The hand shrinks by three tiles for each meld, so a row with one
// meld lists ten tiles, and the winning tile is always given apart from them.
struct WinCase {
  const char* what;
  const char* hand;  // thirteen tiles; a self-draw adds the winning tile as the drawn one
  const char* melds;
  const char* win;
  Manner manner;
  bool ting;
  std::vector<int> expected;
  int total;
};

std::shared_ptr<GuiYangZhuoJiMjData> score(const WinCase& c) {
  TestRound round;
  round.bid = kBanker;
  // The last action's owner decides how the tile arrives. On a self-draw it is appended to the
  // hand, 13 tiles become 14, seat() marks the last one as drawn, and no separate winning tile is
  // passed. On another player's tile the hand stays at 13 and the tile is passed by itself.
  const bool selfDrawn = c.manner.lastUid == kWinner;
  const std::string hand = selfDrawn ? std::string(c.hand) + " " + c.win : c.hand;
  TestPlayerCards& seat = round.seat(kWinner, hand, c.melds);
  seat.outCount = 2;  // past the opening: heavenly ready only by declaring it
  seat.ting = c.ting;
  round.last(c.manner.lastAction, c.manner.lastUid, c.win);
  return MjData::createWithSeatData<GuiYangZhuoJiMjData>(&round, kWinner, c.manner.lastUid,
                                                         selfDrawn ? nullptr : tile(c.win), c.manner.winAction);
}

TEST(GuiYangZhuoJiMjData, ScoresOneHandPatternAndTheMannerOfWinning) {
  const char* plain = "1w 2w 3w 4s 5s 6s 7t 8t 9t 2t 3t 4t 5w";
  // In these rows the manner ids 2002 to 2004 add nothing to the total, while 2001 adds 13. The
  // plain win 2005 is worth 3, so self-drawn it stays at 3, and with heavenly ready it makes 3 +
  // 13 = 16.
  const std::vector<WinCase> cases = {
      {"self-drawn plain win", plain, "", "5w", kSelfDraw, false, {2005, 2002}, 3},
      {"self-drawn plain win, heavenly ready", plain, "", "5w", kSelfDraw, true, {2005, 2001, 2002}, 16},
      {"plain discard, plain win", plain, "", "5w", kPlainDiscard, false, {2005}, 3},
      {"own kong replacement draw", plain, "", "5w", kOwnKongDraw, false, {2005, 2002}, 3},
      {"robbing a kong", plain, "", "5w", kRobbing, false, {2005, 2003}, 3},
      {"discard after a kong", plain, "", "5w", kAfterKong, false, {2005, 2004}, 3},
      {"heavenly ready robbing a kong", plain, "", "5w", kRobbing, true, {2005, 2001, 2003}, 16},
      {"one-suit seven pairs with a quad", "1t 1t 1t 1t 2t 2t 3t 3t 5t 5t 7t 7t 9t", "", "9t", kPlainDiscard, false,
       {2012}, 39},
      {"one-suit seven pairs", "1t 1t 4t 4t 2t 2t 3t 3t 5t 5t 7t 7t 9t", "", "9t", kPlainDiscard, false, {2010}, 26},
      {"seven pairs with two quads, two suits", "1t 1t 1t 1t 2w 2w 2w 2w 5t 5t 7t 7t 9t", "", "9t", kPlainDiscard,
       false, {2011}, 26},
      {"seven pairs, two suits", "1t 1t 4w 4w 2t 2t 3t 3t 5t 5t 7t 7t 9t", "", "9t", kPlainDiscard, false, {2009}, 13},
      {"one-suit four pungs", "1t 1t 1t 4t 4t 4t 6t 6t 6t 9t", "p2t", "9t", kPlainDiscard, false, {2008}, 21},
      {"two-suit four pungs self-drawn", "1t 1t 1t 4w 4w 4w 6t 6t 6t 9t", "p2t", "9t", kSelfDraw, false,
       {2007, 2002}, 8},
      {"one suit of runs", "1t 2t 3t 4t 5t 6t 7t 8t 9t 2t 3t 4t 5t", "", "5t", kPlainDiscard, false, {2006}, 13},
      // Three runs of one suit also read as three pungs: the pungs score higher.
      {"three consecutive pungs", "1w 1w 1w 2w 2w 2w 3w 3w 3w 5t 5t 5t 9t", "", "9t", kPlainDiscard, false, {2007},
       8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto data = score(c);
    // Stops the test here on null, because getAllPoint below would go through the pointer.
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(ids(data), c.expected);
    EXPECT_EQ(data->getAllPoint(), c.total);
  }
}

TEST(GuiYangZhuoJiMjData, TheOpeningMakesAHeavenlyReadyWin) {
  TestRound round;
  round.bid = kBanker;
  // outCount stays 0 and ting stays false, so 2001 can come only from the opening and not from a
  // declaration.
  round.seat(kWinner, "1w 2w 3w 4s 5s 6s 7t 8t 9t 2t 3t 4t 5w");
  round.last(MjAction::kDiscard, kBanker, "5w");
  // Not the banker, no discard of its own and no meld on the table: heavenly ready.
  auto data = MjData::createWithSeatData<GuiYangZhuoJiMjData>(&round, kWinner, kBanker, tile("5w"),
                                                               MjAction::kChowWin);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(ids(data), (std::vector<int>{2005, 2001}));
  // Once a seat holds a meld, the opening has passed.
  round.seat(kOther, "1w", "p9s");
  // The winner's seat, the last action and the winning tile are as before. Only the added seat
  // with its meld differs, and that alone removes 2001.
  data = MjData::createWithSeatData<GuiYangZhuoJiMjData>(&round, kWinner, kBanker, tile("5w"), MjAction::kChowWin);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(ids(data), std::vector<int>{2005});
}

TEST(GuiYangZhuoJiMjData, DeveloperBuildsHandOutTheStoredTestPatternInstead) {
  if (pf::kIsRelease) GTEST_SKIP() << "developer builds only";
  // The expected ids and total are left blank because score() does not read them.
  const WinCase plain{"plain", "1w 2w 3w 4s 5s 6s 7t 8t 9t 2t 3t 4t 5w", "", "5w", kSelfDraw, false, {}, 0};
  testing::RulesHostValues values;
  // The stored id takes the place of the whole scored list: 2005 and 2002 disappear, and the total
  // is the 123 points of row 2136.
  values.setDeveloperNumber(kTestGuiYangZhuoJiWinPoint, 2136);
  auto data = score(plain);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(ids(data), std::vector<int>{2136});
  EXPECT_EQ(data->getAllPoint(), 123);
  values.setDeveloperNumber(kTestGuiYangZhuoJiWinPoint, 2999);  // no such row: the scored list stands
  EXPECT_EQ(ids(score(plain)), (std::vector<int>{2005, 2002}));
}

TEST(GuiYangZhuoJiMjData, FailsWithoutAWinningHand) {
  TestRound round;
  // Four complete runs and a lone 5w, so only a second 5w finishes this hand and the 9w discarded
  // next does not.
  round.seat(kWinner, "1w 2w 3w 4s 5s 6s 7t 8t 9t 2t 3t 4t 5w").outCount = 1;
  round.last(MjAction::kDiscard, kOther, "9w");
  EXPECT_EQ(MjData::createWithSeatData<GuiYangZhuoJiMjData>(&round, kWinner, kOther, tile("9w"), MjAction::kChowWin),
            nullptr);
  // Here the tile is the winning 5w, so the null comes from uid 7 having no seat. The call after
  // it gives no round at all.
  EXPECT_EQ(MjData::createWithSeatData<GuiYangZhuoJiMjData>(&round, 7, kOther, tile("5w"), MjAction::kChowWin),
            nullptr);
  EXPECT_EQ(MjData::createWithSeatData<GuiYangZhuoJiMjData>(nullptr, kWinner, kOther, tile("5w"), 0), nullptr);
}

TEST(GuiYangZhuoJiMjData, AnswersBigHandAndWinPointsOfATile) {
  struct Case {
    const char* what;
    const char* hand;
    const char* melds;
    const char* card;
    bool big;
    int points;
  };
  // Points are those of the hand pattern alone, with nothing for the manner of winning. In the row
  // of consecutive pungs, 1w to 3w three times over read as runs would be a plain hand of 3, while
  // read as pungs they give 8, and 8 is the answer.
  const std::vector<Case> cases = {
      {"plain two-suit runs", "1w 2w 3w 4s 5s 6s 7s 8s 9s 2s 3s 4s 5w", "", "5w", false, 3},
      {"four pungs and a pair", "1w 1w 1w 4s 4s 4s 7t 7t 7t 2s 2s 2s 5w", "", "5w", true, 8},
      {"pungs among melds", "1w 1w 1w 4s 4s 4s 5w", "p7t a2s", "5w", true, 8},
      {"seven pairs", "1w 1w 4s 4s 7t 7t 2s 2s 3s 3s 8w 8w 5w", "", "5w", true, 13},
      {"one suit", "1s 2s 3s 4s 5s 6s 7s 8s 9s 2s 3s 4s 5s", "", "5s", true, 13},
      // Read first as runs, best as pungs: the answer is the best reading.
      {"three consecutive pungs", "1w 1w 1w 2w 2w 2w 3w 3w 3w 5t 5t 5t 9t", "", "9t", true, 8},
      {"no win", "1w 2w 3w 4s 5s 6s 7s 8s 9s 2s 3s 4s 5w", "", "9t", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the melds are used from this text; the concealed tiles come from the hand column.
    const Groups melds = groups(c.melds);
    EXPECT_EQ(GuiYangZhuoJiMjData().getIsBigPoint(tile(c.card), tiles(c.hand), melds.melds), c.big);
    EXPECT_EQ(GuiYangZhuoJiMjData().getWinPoint(tile(c.card), tiles(c.hand), melds.melds), c.points);
  }
}

}  // namespace
}  // namespace mj
