/*
 * Checks patterns on two levels: whether a single pattern matches a hand, through
 * expectPatternCases and matches, and which patterns are left once exclusions are applied, through
 * scoredIds. The difference matters because a pattern may match by itself and still be dropped
 * from the score. Most hands are written as finished groups; the nine gates and the thirteen
 * orphans have no groups to write, so their records are built from loose tiles and flags with
 * createForTest.
 */
#include <gtest/gtest.h>

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mahjongLogic/ScoringFixture.h"

namespace mj {
namespace {

using namespace scoringtest;

// All fourteen tiles are honours, yet ALL_HONORS asks for five groups and must answer no. Both the
// matching test and the exclusion test use this hand, so a change here affects both.
const char* const kHonourPairs = "jE jS jW jN jZ jF jB";

// A group is a kind letter and a tile: s is a chow, c a claimed chow, k a concealed ke, p a pung,
// j a pair, and a, g and m are kongs, with a the concealed one. A chow is named by its middle
// tile, so s2t is 1-2-3 of dots and s8t is 7-8-9. Chows "2, 4, 6, 8" are therefore 1-2-3, 3-4-5,
// 5-6-7 and 7-8-9. Steps of one or two between chows count as shifted; mixed steps and steps of
// three do not.
TEST(GuoBiaoPatterns1To29, GroupPatterns) {
  // A row gives the pattern, the groups, the winning tile and the expected answer, before
  // exclusions: three wind kes with a wind pair match both LITTLE_FOUR_WINDS and THREE_WINDS.
  // Counts are exact, so four kongs do not match THREE_GANGS. The winning tile matters for
  // FOUR_ANKES: with 3w it completes the pair and four triplets stay concealed, while with 5t it
  // completes a triplet, which then counts as exposed. The equal chows behind another chow check
  // that the search does not depend on the first group.
  expectPatternCases({
      {"seven honour pairs", SPECIAL_SEVEN_PAIRS, kHonourPairs, "B", true},
      {"seven honour pairs are not five honour groups", ALL_HONORS, kHonourPairs, "B", false},
      {"one honour pair missing", SPECIAL_SEVEN_PAIRS, "jE jS jW jN jZ jF j1w", "", false},
      {"honour pairs with a repeated pair", SPECIAL_SEVEN_PAIRS, "jE jE jW jN jZ jF jB", "", false},

      {"four wind kes", BIG_FOUR_WINDS, "pE kS pW aN j5t", "", true},
      {"three wind kes", BIG_FOUR_WINDS, "pE kS pW s5t j5t", "", false},
      {"three dragon kes", BIG_THREE_DRAGONS, "pZ kF mB s5t j9w", "", true},
      {"two dragon kes and a dragon pair", BIG_THREE_DRAGONS, "pZ kF s5t s5t jB", "", false},

      {"five green groups", ALL_GREEN, "s3s s3s p6s kF j8s", "", true},
      {"a 5 of bamboo is not green", ALL_GREEN, "s3s s5s p6s kF j8s", "", false},
      {"green seven pairs are no five green groups", ALL_GREEN, "j2s j3s j4s j6s j8s jF j2s", "", false},
      {"seven pairs with a red dragon", ALL_GREEN, "j2s j3s j4s j6s j8s jZ j2s", "", false},

      {"four kongs of mixed kinds", FOUR_GANGS, "g2w m5t a9s aE j7w", "", true},
      {"three kongs", FOUR_GANGS, "g2w m5t a9s s5w j7w", "", false},
      {"three kongs hold three kongs", THREE_GANGS, "g2w m5t a9s s5w j7w", "", true},
      {"four kongs are not three", THREE_GANGS, "g2w m5t a9s aE j7w", "", false},

      {"seven pairs 1-7 of dots", SEVEN_SHIFTED_PAIRS, "j1t j2t j3t j4t j5t j6t j7t", "", true},
      {"seven pairs 3-9 of dots", SEVEN_SHIFTED_PAIRS, "j3t j4t j5t j6t j7t j8t j9t", "", true},
      {"a four of a kind breaks the run", SEVEN_SHIFTED_PAIRS, "j1t j1t j2t j3t j4t j5t j6t", "", false},
      {"seven pairs with a gap", SEVEN_SHIFTED_PAIRS, "j1t j2t j3t j4t j5t j6t j8t", "", false},
      {"consecutive pairs over two suits", SEVEN_SHIFTED_PAIRS, "j1t j2t j3t j4s j5t j6t j7t", "", false},
      {"shifted pairs are seven pairs", SEVEN_PAIRS, "j1t j2t j3t j4t j5t j6t j7t", "", true},
      {"a four of a kind counts as two pairs", SEVEN_PAIRS, "j1t j1t j2t j3t j4t j5t j6t", "", true},
      {"a standard hand is no seven pairs", SEVEN_PAIRS, "s2w s5w s8w k9t j5t", "", false},

      {"four terminal kes and a terminal pair", ALL_TERMINALS, "p1w k9w p1t a9s j9t", "", true},
      {"terminal kes with a 5 pair", ALL_TERMINALS, "p1w k9w p1t a9s j5t", "", false},
      {"an honour ke among the terminals", ALL_TERMINALS, "p1w k9w p1t pE j9t", "", false},
      {"seven pairs of terminals are no four kes", ALL_TERMINALS, "j1w j9w j1t j9t j1s j9s j1w", "", false},

      {"three wind kes and a wind pair", LITTLE_FOUR_WINDS, "pE kS pW s5t jN", "", true},
      {"three wind kes hold three winds whatever the pair", THREE_WINDS, "pE kS pW s5t jN", "", true},
      {"three wind kes and a dots pair", THREE_WINDS, "pE kS pW s5t j5t", "", true},
      {"three wind kes and a dots pair are no little four winds", LITTLE_FOUR_WINDS, "pE kS pW s5t j5t", "",
       false},
      {"four wind kes are no little four winds", LITTLE_FOUR_WINDS, "pE kS pW pN j5t", "", false},
      {"four wind kes are not three winds", THREE_WINDS, "pE kS pW pN j5t", "", false},

      {"two dragon kes and a dragon pair", LITTLE_THREE_DRAGONS, "pZ kF s5t s5t jB", "", true},
      {"two dragon kes and a wind pair", LITTLE_THREE_DRAGONS, "pZ kF s5t s5t jE", "", false},
      {"three dragon kes are no little three dragons", LITTLE_THREE_DRAGONS, "pZ kF kB s5t jE", "", false},

      {"five honour groups", ALL_HONORS, "pE kS pZ aF jB", "", true},
      {"one suited group", ALL_HONORS, "pE kS pZ s5t jB", "", false},

      {"four concealed triplets", FOUR_ANKES, "k2w k5t k9s kE j3w", "3w", true},
      {"a triplet completed by a discard is exposed", FOUR_ANKES, "k2w k5t k9s kE j3w", "5t", false},
      {"a concealed kong is a concealed ke", FOUR_ANKES, "k2w k5t k9s aE j3w", "", true},
      {"a pung is not concealed", FOUR_ANKES, "k2w k5t k9s pE j3w", "", false},

      {"two terminal chows twice and a 5 pair of the suit", PURE_TERMINAL_CHOWS, "s2s s2s s8s c8s j5s", "", true},
      {"the pair in another suit", PURE_TERMINAL_CHOWS, "s2s s2s s8s c8s j5t", "", false},
      {"three 1-2-3 and one 7-8-9", PURE_TERMINAL_CHOWS, "s2s s2s s2s s8s j5s", "", false},

      {"four equal chows", QUADRUPLE_CHOW, "s3t s3t c3t s3t j9w", "", true},
      {"one chow in another suit", QUADRUPLE_CHOW, "s3t s3t s3t s3s j9w", "", false},

      {"four kes rising by one", FOUR_PURE_SHIFTED_KES, "k2w k3w p4w k5w jE", "", true},
      {"four kes with a gap", FOUR_PURE_SHIFTED_KES, "k2w k3w k5w k6w jE", "", false},
      {"four rising kes over two suits", FOUR_PURE_SHIFTED_KES, "k2w k3w k4s k5w jE", "", false},
      {"four honour kes are not shifted", FOUR_PURE_SHIFTED_KES, "kE kS kW kN j5w", "", false},

      {"seven pairs with the three dragons", THREE_DRAGONS_SEVEN_PAIRS, "j1w j4w j7t jE jZ jF jB", "", true},
      {"seven pairs with two dragons", THREE_DRAGONS_SEVEN_PAIRS, "j1w j4w j7t jE jZ jF jS", "", false},
      {"seven pairs with the four winds", FOUR_WINDS_SEVEN_PAIRS, "j1w j4w j7t jE jS jW jN", "", true},
      {"seven pairs with three winds", FOUR_WINDS_SEVEN_PAIRS, "j1w j4w j7t jE jS jW jZ", "", false},
      {"dragon kes in a standard hand", THREE_DRAGONS_SEVEN_PAIRS, "kZ kF kB s5w j5t", "", false},

      {"chows 2, 3, 4, 5", FOUR_PURE_SHIFTED_CHOWS, "s2t s3t c4t s5t jE", "", true},
      {"chows 2, 4, 6, 8", FOUR_PURE_SHIFTED_CHOWS, "s2t s4t s6t c8t jE", "", true},
      {"chows 3, 4, 5, 6", FOUR_PURE_SHIFTED_CHOWS, "s3t s4t s5t s6t jE", "", true},
      {"mixed steps 2, 3, 5, 6", FOUR_PURE_SHIFTED_CHOWS, "s2t s3t s5t s6t jE", "", false},
      {"steps of three", FOUR_PURE_SHIFTED_CHOWS, "s2t s5t s8t c8t jE", "", false},
      {"rising chows over two suits", FOUR_PURE_SHIFTED_CHOWS, "s2t s3t s4s s5t jE", "", false},

      {"four kes of terminals and honours", ALL_TERMINAL_AND_HONORS, "p1w k9t pE kZ j9s", "", true},
      {"honour kes with an honour pair", ALL_TERMINAL_AND_HONORS, "pE kS pZ kF jB", "", false},
      {"terminal kes with a terminal pair", ALL_TERMINAL_AND_HONORS, "p1w k9t p1s k9s j9w", "", false},
      {"seven pairs of terminals and honours are no four kes", ALL_TERMINAL_AND_HONORS, "j1w j9w j1t j9t jE jZ jB",
       "", false},
      {"seven pairs with a 2", ALL_TERMINAL_AND_HONORS, "j1w j9w j2t j9t jE jZ jB", "", false},
      {"a terminal chow among them", ALL_TERMINAL_AND_HONORS, "p1w s2t pE kZ j9s", "", false},

      {"four honour kes of winds and dragons", FOUR_HONORS_KES, "pE kS pZ kF j5t", "", true},
      {"three honour kes", FOUR_HONORS_KES, "pE kS pZ k5w j5t", "", false},

      {"three equal chows", PURE_TRIPLE_CHOW, "s4t s4t c4t s6w j5w", "", true},
      {"three equal chows behind another", PURE_TRIPLE_CHOW, "s2t s4t s4t s4t j5w", "", true},
      {"equal numbers over two suits", PURE_TRIPLE_CHOW, "s4t s4s s4t s6w j5w", "", false},
  });
}

TEST(GuoBiaoPatterns1To29, ExclusionsDecideWhatTheScoreShows) {
  struct Case {
    const char* what;
    const char* groups;
    // An id can be missing from the score for two reasons: it did not match, or a larger pattern
    // excluded it. Four wind kes show both, as LITTLE_FOUR_WINDS does not match them at all, while
    // ALL_KES does match and is dropped in favour of BIG_FOUR_WINDS.
    std::vector<int> shown, notShown;
  };
  const Case cases[] = {
      {"three wind kes and a wind pair", "pE kS pW s5t jN", {LITTLE_FOUR_WINDS}, {THREE_WINDS, LITTLE_THREE_WINDS}},
      {"three wind kes and a dots pair", "pE kS pW s5t j5t", {THREE_WINDS}, {LITTLE_FOUR_WINDS}},
      {"four wind kes", "pE kS pW pN j5t", {BIG_FOUR_WINDS}, {LITTLE_FOUR_WINDS, THREE_WINDS, FOUR_HONORS_KES, ALL_KES}},
      {"seven honour pairs", kHonourPairs, {SPECIAL_SEVEN_PAIRS}, {ALL_HONORS, FOUR_WINDS_SEVEN_PAIRS,
                                                                 THREE_DRAGONS_SEVEN_PAIRS, SEVEN_PAIRS}},
      {"four kongs", "g2w m5t a9s aE j7w", {FOUR_GANGS}, {THREE_GANGS, ALL_KES, TWO_ANGANGS, TWO_MINGGANGS}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Goes through the full scoring and not through matches, because exclusions take effect there.
    auto ids = scoredIds(*record(c.groups));
    for (int id : c.shown) EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    for (int id : c.notShown) EXPECT_EQ(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
  }
}

// The pattern has to reach the same answer from two layouts: thirteen tiles with the winning tile
// outside the hand, or fourteen that include it. No groups are passed in, so the tiles themselves
// must decide.
TEST(GuoBiaoPatterns1To29, NineGatesTakeAnyExtraTileOfTheSuit) {
  const std::string gates = "1t 1t 1t 2t 3t 4t 5t 6t 7t 8t 9t 9t 9t";
  // With extra 2 the claimed hand is the thirteen gate tiles plus 2t, and the drawn hand holds 2t
  // twice. Running through all nine numbers covers extras that make a pair as well as a fourth 1
  // or 9.
  for (int num = 1; num <= 9; ++num) {
    std::string extra = std::to_string(num) + "t";
    SCOPED_TRACE(extra);
    // Won on a discard: thirteen concealed tiles and the winning tile.
    auto claimed = MjData::createForTest<MjData>(tile(extra), {}, {}, tiles(gates), false, false, false, nullptr);
    EXPECT_TRUE(matches(NINE_GATE, *claimed));
    // Self-drawn: the fourteen concealed tiles hold the winning tile.
    auto drawn =
        MjData::createForTest<MjData>(tile(extra), {}, {}, tiles(gates + " " + extra), false, false, false, nullptr);
    EXPECT_TRUE(matches(NINE_GATE, *drawn));
  }
  struct Case {
    const char* what;
    const char* hand;
    const char* win;
  };
  // The winning tiles are chosen so that they do not repair the fault in the hand. In the row
  // without a 2, winning with 2t would give the full gate shape plus a second 3t; 5t leaves the
  // gap open. In the same way 5t leaves two 1s in the next row, where 1t would make three.
  const Case misses[] = {
      {"a tile of another suit", "1t 1t 1t 2t 3t 4t 5t 6t 7t 8t 9t 9t 9t", "5s"},
      {"a missing 2 of the run", "1t 1t 1t 3t 3t 4t 5t 6t 7t 8t 9t 9t 9t", "5t"},
      {"only two 1s", "1t 1t 2t 2t 3t 4t 5t 6t 7t 8t 9t 9t 9t", "5t"},
      {"a meld leaves ten tiles", "1t 1t 1t 2t 3t 4t 5t 6t 7t 9t", "9t"},
      {"an honour winning tile", "1t 1t 1t 2t 3t 4t 5t 6t 7t 8t 9t 9t 9t", "E"},
  };
  for (const Case& c : misses) {
    SCOPED_TRACE(c.what);
    auto data = MjData::createForTest<MjData>(tile(c.win), {}, {}, tiles(c.hand), false, false, false, nullptr);
    EXPECT_FALSE(matches(NINE_GATE, *data));
  }
}

TEST(GuoBiaoPatterns1To29, GroupPatternsAnswerNoForSpecialHandsAndEmptyRecords) {
  // The first of the three flags marks thirteen orphans. The group lists stay empty, as they do
  // for a special hand scored from a round.
  auto special = MjData::createForTest<MjData>(tile("E"), {}, {}, tiles("1w 9w 1s 9s 1t 9t E S W N Z F B E"), true,
                                               false, false, nullptr);
  // The barest record: no winning tile, no groups, no hand and no flag. Patterns must cope with a
  // null winning tile and empty lists and answer no.
  auto empty = MjData::createForTest<MjData>(nullptr, {}, {}, {}, false, false, false, nullptr);
  // The loop relies on the ids running without a break from SPECIAL_SEVEN_PAIRS to SEVEN_PAIRS. A
  // new id inside that range is tested here without further work.
  for (int id = SPECIAL_SEVEN_PAIRS; id <= SEVEN_PAIRS; ++id) {
    // Left out because it is the one pattern of the range that the special record does satisfy; it
    // is checked after the loop.
    if (id == THIRTEEN_ORPHANS) continue;
    SCOPED_TRACE(id);
    EXPECT_FALSE(matches(id, *special));
    EXPECT_FALSE(matches(id, *empty));
  }
  EXPECT_TRUE(matches(THIRTEEN_ORPHANS, *special));
  EXPECT_FALSE(matches(THIRTEEN_ORPHANS, *empty));
}

}  // namespace
}  // namespace mj
