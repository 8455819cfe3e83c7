// Whole wins scored the way the published national-standard rules score them.
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mahjongLogic/ScoringFixture.h"
#include "rules/mjGuoBiao/GuoBiaoMjData.h"

namespace mj {
namespace {

using namespace scoringtest;

// Seat numbers in the test round. The winner also acts last on a drawn win; on a claimed win seat
// 3 discards the tile.
constexpr int kWinner = 2;
constexpr int kOther = 3;

// One win: the concealed tiles before the winning tile, the melds, the winning tile and whether
// it was drawn, and every pattern id it earns (repeats included, any order) with the total.
struct WinCase {
  // Label shown in the trace when the case fails.
  const char* what;
  // Thirteen tiles less three for each meld: with three melds four tiles remain, as in 4t N N N.
  const char* hand;
  // Group words such as c4s or a6w, where a concealed kong is listed too although it is not
  // claimed.
  const char* melds;
  // Kept apart from the hand, because scoreWin adds it to the concealed tiles only when it was
  // drawn.
  const char* win;
  bool drawn;
  // Must be complete: a pattern that another one excludes has to be absent, and one earned twice
  // has to be listed twice.
  std::vector<int> patterns;
  int total;
};

// Builds the round as it stands at the moment of winning and lets the engine make the record from
// it. The grouping is not given, so the engine has to choose it, unlike in tests that start from
// ready groups.
std::shared_ptr<GuoBiaoMjData> scoreWin(const WinCase& c) {
  TestRound round;
  std::string hand = c.hand;
  // A drawn tile is already among the winner's tiles, while a claimed one is still outside and
  // reaches the record only through the tile argument below.
  if (c.drawn) hand += std::string(" ") + c.win;
  // The outCount of 2 and the anyShang flag are the same for all cases, so rows differ only in
  // tiles, melds and the way of winning.
  round.seat(kWinner, hand, c.melds).outCount = 2;
  round.anyShang = true;
  // The last action and the win must tell the same story: a draw by the winner goes with kDrawWin,
  // a discard by seat 3 with kChowWin. The seat given here is the one passed on to
  // createWithSeatData.
  round.last(c.drawn ? MjAction::kDraw : MjAction::kDiscard, c.drawn ? kWinner : kOther, c.win);
  return MjData::createWithSeatData<GuoBiaoMjData>(&round, kWinner, c.drawn ? kWinner : kOther, tile(c.win),
                                                   c.drawn ? MjAction::kDrawWin : MjAction::kChowWin);
}

std::vector<int> sortedIds(const GuoBiaoMjData& data) {
  std::vector<int> ids = MjCalculate::getAllPointId(data.getPointDataArr());
  // Sorting drops the scoring order but keeps repeats, so two kes of terminals still appear as two
  // equal ids.
  std::sort(ids.begin(), ids.end());
  return ids;
}

void expectWins(const std::vector<WinCase>& cases) {
  for (const WinCase& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " [" + c.hand + " | " + c.melds + " | " + c.win + "]");
    auto data = scoreWin(c);
    // A null record ends this helper at once, so the later cases of the same table are not run.
    ASSERT_NE(data, nullptr);
    std::vector<int> expected = c.patterns;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sortedIds(*data), expected);
    // The total is checked besides the ids, because the right patterns could still carry wrong
    // points.
    EXPECT_EQ(data->getAllPoint(), c.total);
  }
}

TEST(GuoBiaoPublishedRules, WholeWins) {
  // The lists are compared exactly, so these rows also test what is left out. In the quadruple
  // chow row the 6, 7 and 8 of bamboo are each held four times, yet no card hog may be listed. In
  // the row with 4t claimed, 5w, 4s and 5t stay concealed and 4t does not, which gives three
  // concealed kes; 5w with 5t and 4s with 4t give the two double kes.
  expectWins({
      // 92 (a pair of 2, 5 or 8) is a row of our own beside the published ones.
      {"two kes of terminals or winds count twice", "1t 2t 3t 5t", "c4s pN p1w", "5t", false,
       {KE_OF_TERMINALS_OR_HONORS, KE_OF_TERMINALS_OR_HONORS, SINGLE_WAIT, JIANG258}, 4},
      {"a triplet completed by a discard is exposed", "2w 2w 5w 5w 5w 4s 4s 4s 4t 4t 5t 5t 5t", "", "4t", false,
       {THREE_ANKES, ALL_KES, CONCEALED_HAND, DOUBLE_KE, DOUBLE_KE, ALL_SIMPLES, JIANG258}, 31},
      {"waiting on 5s, 8s and 7t: no closed wait", "4s 5s 5s 5s 6s 6s 6s 6s 7s 7s 7s 7t 7t", "", "5s", true,
       {PURE_SHIFTED_KES, THREE_ANKES, FULLY_CONCEALED, CARD_HOG, CARD_HOG, ALL_SIMPLES, ONE_VOIDED_SUIT}, 51},
      {"the 8 of 789 with a second wait: no closed wait", "1s 2s 3s 4s 5s 6s 7s 8s 8s 8s 9s 8t 8t", "", "8s",
       false, {PURE_STRAIGHT, CONCEALED_HAND, CARD_HOG, ONE_VOIDED_SUIT, NO_HONORS, JIANG258}, 23},
      {"a single wait whose tile sits in a meld", "4t N N N", "p1w c4t p7t", "4t", false,
       {KE_OF_TERMINALS_OR_HONORS, KE_OF_TERMINALS_OR_HONORS, ONE_VOIDED_SUIT, SINGLE_WAIT}, 4},
      {"a knitted straight with one chow and a pair", "2w 5w 5w 7w 8w 1s 4s 7s 7s 7s 3t 6t 9t", "", "6w", false,
       {KNITTED_STRAIGHT, CONCEALED_HAND, ALL_CHOWS, CLOSED_WAIT}, 17},
      {"lesser honours and knitted with all nine knitted tiles", "1w 4w 7w 2s 5s 8s 3t 6t 9t E S W N", "", "Z",
       false, {LESSER_HONORS_AND_KNITTED_CARD, KNITTED_STRAIGHT}, 24},
      {"four equal chows exclude the card hogs", "1s 1s 6s 6s 6s 7s 7s 7s 8s 8s", "c7s", "8s", false,
       {QUADRUPLE_CHOW, FULL_FLUSH, ALL_CHOWS}, 74},
      {"two pairs of equal chows", "5t", "c2w c2w c8w c8w", "5t", false,
       {MELDED_HAND, ALL_CHOWS, PURE_DOUBLE_CHOW, PURE_DOUBLE_CHOW, TWO_TERMINAL_CHOWS, ONE_VOIDED_SUIT, JIANG258},
       13},
      {"a mixed straight and one more chow pattern", "1w 2w 3w 4t 5t 6t 7s 8s 9s 1s 2s 3s 9w", "", "9w", false,
       {MIXED_STRAIGHT, CONCEALED_HAND, ALL_CHOWS, MIXED_DOUBLE_CHOW, SINGLE_WAIT}, 14},
      {"seven pairs of the five kinds", "1w 1w 5s 5s 9t 9t E E Z Z 3w 3w 4w", "", "4w", false,
       {SEVEN_PAIRS, ALL_TYPES}, 30},
      // Patterns of kes, or of sets and a pair, never hold for seven pairs; those of the tiles held do.
      {"seven pairs of terminals and honours", "1w 1w 9s 9s 9t 9t E E Z Z 1t 1t 9w", "", "9w", false,
       {SEVEN_PAIRS, ALL_TYPES, OUTSIDE_HAND}, 34},
      {"seven pairs of terminals", "1w 1w 1w 1w 9s 9s 9t 9t 1s 1s 1t 1t 9w", "", "9w", false,
       {SEVEN_PAIRS, OUTSIDE_HAND, NO_HONORS, CARD_HOG}, 31},
      {"green seven pairs", "2s 2s 3s 3s 4s 4s 6s 6s 8s 8s F F 2s", "", "2s", false,
       {SEVEN_PAIRS, HALF_FLUSH, CARD_HOG}, 32},
      {"an added kong is exposed", "9s", "gS c4s c2s m8s", "9s", false,
       {HALF_FLUSH, MELDED_HAND, TWO_MINGGANGS, KE_OF_TERMINALS_OR_HONORS}, 17},
      {"all terminals exclude the double ke", "1w 1w 1w 1s 1s 1s 9t 9t 9t 9w 9w 9w 1t", "", "1t", false,
       {ALL_TERMINALS, FOUR_ANKES, SINGLE_WAIT}, 129},
  });
}

TEST(GuoBiaoPublishedRules, TheWaitMustBeUnique) {
  // The rows come in pairs: the first has one wait and earns its point, the second finishes on a
  // similar shape but could also have won on another tile. With 1-2-3-4-5 the hand splits as 12
  // and 345, or as 123 and 45, so the 6 wins too and the edge wait is lost.
  expectWins({
      {"edge 12 waiting on 3 alone", "1w 2w 4s 5s 6s 6t 7t 8t 3t 4t 5t E E", "", "3w", false,
       {CONCEALED_HAND, SHORT_STRAIGHT, EDGE_WAIT}, 4},
      {"12 and 45: the 3 and the 6", "1w 2w 3w 4w 5w 6t 7t 8t 3t 4t 5t E E", "", "3w", false,
       {CONCEALED_HAND, MIXED_DOUBLE_CHOW, SHORT_STRAIGHT, ONE_VOIDED_SUIT}, 5},
      {"closed 4-6 waiting on 5 alone", "4w 6w 2s 3s 4s 6t 7t 8t 2t 3t 4t E E", "", "5w", false,
       {CONCEALED_HAND, MIXED_DOUBLE_CHOW, CLOSED_WAIT}, 4},
      {"4-6 and a pair of 6: the 5 and the 4", "4w 6w 6w 6w 2s 3s 4s 6t 7t 8t 2t 3t 4t", "", "5w", false,
       {CONCEALED_HAND, ALL_CHOWS, ALL_SIMPLES, MIXED_DOUBLE_CHOW}, 7},
      {"a single tile waiting alone", "1w 2w 3w 4s 5s 6s 6t 7t 8t 2t 3t 4t E", "", "E", false,
       {CONCEALED_HAND, SINGLE_WAIT}, 3},
      {"a single 5 beside 678: the 5 and the 8", "1w 2w 3w 4s 5s 6s 6t 7t 8t 2t 3t 4t 5t", "", "5t", false,
       {CONCEALED_HAND, ALL_CHOWS, JIANG258}, 5},
  });
}

// The other tile the shape could wait on is the winner's own kong, so the hand waits on one tile;
// a chow holding the winning tile at its other end still spoils the shape.
TEST(GuoBiaoPublishedRules, ARivalChowSpoilsAnEdgeOrAClosedWait) {
  // In the first row all four 6s lie in the kong, so only the 3 can be won, and counting waits
  // alone would grant the edge wait. The win splits as 1-2-3 and 3-4-5, and the second chow holds
  // the 3 as well, so the point is refused. The last row keeps the kong but has no such chow and
  // earns it.
  expectWins({
      {"12345 won on the 3, the 6s in a kong: no edge wait", "1w 2w 3w 4w 5w 7t 8t 9t E E", "a6w", "3w", false,
       {CONCEALED_HAND, ANGANG, ONE_VOIDED_SUIT}, 5},
      {"45667 won on the 5, the 8s in a kong: no closed wait", "4t 5t 6t 6t 7t 1w 2w 3w E E", "a8t", "5t", false,
       {CONCEALED_HAND, ANGANG, ONE_VOIDED_SUIT}, 5},
      {"the edge alone beside the same kong", "1w 2w 5w 5w 5w 7t 8t 9t E E", "a6w", "3w", false,
       {CONCEALED_HAND, TWO_ANKES, ANGANG, ONE_VOIDED_SUIT, EDGE_WAIT}, 8},
  });
}

TEST(GuoBiaoPublishedRules, AClaimedTileExposesTheTripletItCompletes) {
  // The claimed tile opens a triplet only if no other group can take it. With 4t 4t 4t 5t 6t and a
  // claimed 4t, the tile can complete 4-5-6, so the triplet of 4 stays concealed and joins those
  // of 2 and 6. In the last row it completes the pair, and all four triplets stay concealed.
  expectWins({
      {"two pairs waiting, the claimed tile makes a triplet", "2w 2w 2w 6w 6w 6w 4t 4t 8s 8s 8s E E", "", "4t",
       false, {THREE_ANKES, ALL_KES, CONCEALED_HAND}, 24},
      {"the same tile drawn", "2w 2w 2w 6w 6w 6w 4t 4t 8s 8s 8s E E", "", "4t", true,
       {FOUR_ANKES, SELF_DRAW}, 65},
      {"the claimed tile may sit in the chow 4-5-6 instead", "2w 2w 2w 6w 6w 6w 4t 4t 4t 5t 6t E E", "", "4t", false,
       {THREE_ANKES, CONCEALED_HAND, CARD_HOG, ONE_VOIDED_SUIT}, 21},
      {"a claimed tile that makes the pair leaves every triplet concealed", "2w 2w 2w 6w 6w 6w 8s 8s 8s 9t 9t 9t E",
       "", "E", false, {FOUR_ANKES, SINGLE_WAIT, KE_OF_TERMINALS_OR_HONORS}, 66},
  });
}

TEST(GuoBiaoPublishedRules, CombinationsCountOnceEachAndRepeat) {
  // Limits how often two-chow patterns repeat. Chows 2, 2, 8, 8 of characters could join 1-2-3
  // with 7-8-9 in four ways, but after the two equal pairs only one terminal join counts. Likewise
  // 1-2-3 twice in characters and once in bamboo gives one mixed pair, not two. Double kes of
  // separate numbers, here 2 and 5, both count.
  expectWins({
      {"two pairs of equal chows and terminal chows joining them", "5t", "c2w c2w c8w c8w", "5t", false,
       {MELDED_HAND, ALL_CHOWS, PURE_DOUBLE_CHOW, PURE_DOUBLE_CHOW, TWO_TERMINAL_CHOWS, ONE_VOIDED_SUIT, JIANG258},
       13},
      {"a pure straight and one more chow with its 1-2-3", "1w 2w 3w 4w 5w 6w 7w 8w 9w 1s 2s 3s 5t", "", "5t", false,
       {PURE_STRAIGHT, CONCEALED_HAND, ALL_CHOWS, MIXED_DOUBLE_CHOW, SINGLE_WAIT, JIANG258}, 23},
      {"equal chows and a third in another suit: one mixed pair", "1w 2w 3w 1w 2w 3w 1s 2s 3s 4t 5t 6t 9t", "", "9t",
       false, {CONCEALED_HAND, ALL_CHOWS, PURE_DOUBLE_CHOW, MIXED_DOUBLE_CHOW, SINGLE_WAIT}, 7},
      {"two pairs of equal chows joined by a mixed pair outscore seven pairs", "4w 4w 5w 5w 5w 5w 6w 6w 4t 4t 5t 6t 6t",
       "", "5t", false,
       {MIDDLE_CARDS, ALL_FIVES, CONCEALED_HAND, ALL_CHOWS, PURE_DOUBLE_CHOW, PURE_DOUBLE_CHOW, MIXED_DOUBLE_CHOW,
        ONE_VOIDED_SUIT, CLOSED_WAIT, JIANG258, CARD_HOG},
       52},
      {"two double kes", "2w 2w 2w 2t 2t 2t 5w 5w 5w 5t 5t 5t 8s", "", "8s", false,
       {FOUR_ANKES, DOUBLE_KE, DOUBLE_KE, ALL_SIMPLES, SINGLE_WAIT, JIANG258}, 72},
  });
}

TEST(GuoBiaoPublishedRules, AKnittedStraightHoldsThreeSuits) {
  // Once the nine knitted tiles are set aside, the first hand leaves only a pung of 5w and a pair
  // of west, which looks like one suit with honours. The suits have to be read with the knitted
  // tiles included, so neither a half flush nor a voided suit may appear.
  expectWins({
      {"a knitted straight beside a pung and a wind pair is no half flush", "1w 4w 7w 3s 6s 9s 2t 5t 8t W", "p5w",
       "W", false, {KNITTED_STRAIGHT, SINGLE_WAIT}, 13},
      {"the same with the triplet concealed", "1w 4w 7w 3s 6s 9s 2t 5t 8t 5w 5w 5w W", "", "W", false,
       {KNITTED_STRAIGHT, CONCEALED_HAND, SINGLE_WAIT}, 15},
  });
}

TEST(GuoBiaoPublishedRules, LittleThreeDragonsKeepAWindKe) {
  // The two dragon triplets and the dragon pair are covered by the main pattern, so they add no
  // dragon ke of their own. The pung of east is outside it and still earns its point, as do the
  // two concealed triplets.
  expectWins({
      {"little three dragons beside a wind pung", "Z Z Z F F F B 2w 3w 4w", "pE", "B", false,
       {LITTLE_THREE_DRAGONS, HALF_FLUSH, TWO_ANKES, KE_OF_TERMINALS_OR_HONORS, SINGLE_WAIT}, 74},
  });
}

}  // namespace
}  // namespace mj
