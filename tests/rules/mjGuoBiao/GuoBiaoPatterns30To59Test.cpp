/*
 * Checks the second block of patterns in the same two ways, by asking a single pattern about a
 * hand and by reading the list left after scoring. The large table covers patterns decided by
 * groups; the test after it covers those decided by a flag, by a nine-tile knitted group or by no
 * condition on the groups. The last test ties the two levels together for concealed kes.
 */
#include <gtest/gtest.h>

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mahjongLogic/ScoringFixture.h"

namespace mj {
namespace {

using namespace scoringtest;

// Ranges are judged by the ends of a group and not by the tile that names it. s7w is 6-7-8, so it
// breaks UPPER_CARDS (7 to 9) but fits UPPER_FOUR (6 to 9); s3w is 2-3-4, so it breaks LOWER_CARDS
// (1 to 3) but fits LOWER_FOUR (1 to 4). ALL_FIVES works alike: s4w, s5t and s6s are 3-4-5, 4-5-6
// and 5-6-7 and hold a 5, while s7s is 6-7-8 and does not.
TEST(GuoBiaoPatterns30To59, GroupPatterns) {
  // Answers are given before exclusions, so one hand may match both LOWER_CARDS and LOWER_FOUR.
  // Many rows come in pairs that differ in one group, which shows the deciding condition: the
  // mixed patterns need three different suits, the pure ones a single suit. FULL_FLUSH and
  // HALF_FLUSH shut each other out, and a hand of honours alone is neither. Seven pairs can
  // satisfy the flushes and the range patterns but not ALL_KES or ALL_FIVES, even when the pairs
  // are all fives.
  expectPatternCases({
      {"four even kes and an even pair", ALL_EVEN_KES, "k2w p4t k6s a8w j2t", "", true},
      {"an odd pair", ALL_EVEN_KES, "k2w p4t k6s a8w j3w", "", false},
      {"an honour pair", ALL_EVEN_KES, "k2w p4t k6s a8w jB", "", false},
      {"a chow among even kes", ALL_EVEN_KES, "k2w p4t k6s s3w j2t", "", false},

      {"a standard hand of one suit", FULL_FLUSH, "s2t s5t k9t p1t j5t", "", true},
      {"seven pairs of dots", FULL_FLUSH, "j1t j3t j4t j5t j6t j8t j9t", "", true},
      {"seven pairs of dots are no half flush", HALF_FLUSH, "j1t j3t j4t j5t j6t j8t j9t", "", false},
      {"honours only are no full flush", FULL_FLUSH, "pE kS pZ aF jB", "", false},
      {"honours only are no half flush", HALF_FLUSH, "pE kS pZ aF jB", "", false},
      {"one suit and honours", HALF_FLUSH, "s2t s5t k9t pE j5t", "", true},
      {"seven pairs of one suit and honours", HALF_FLUSH, "j1t j3t j4t j5t jE jF j9t", "", true},
      {"two suits and honours", HALF_FLUSH, "s2t s5w k9t pE j5t", "", false},
      {"one suit and honours are no full flush", FULL_FLUSH, "s2t s5t k9t pE j5t", "", false},

      {"three kes of one suit rising by one", PURE_SHIFTED_KES, "k3w k4w p5w s7t jE", "", true},
      {"the rising three after another ke", PURE_SHIFTED_KES, "k1w k3w k4w p5w jE", "", true},
      {"rising kes over two suits", PURE_SHIFTED_KES, "k3w k4s p5w s7t jE", "", false},
      {"rising honour kes", PURE_SHIFTED_KES, "kE kS kW s7t j5t", "", false},

      {"every group within 7-9", UPPER_CARDS, "s8w k7t p9s s8t j8w", "", true},
      {"a chow 6-7-8 breaks upper cards", UPPER_CARDS, "s7w k7t p9s s8t j8w", "", false},
      {"every group within 4-6", MIDDLE_CARDS, "s5w k4t p6s s5t j5w", "", true},
      {"a 7 breaks middle cards", MIDDLE_CARDS, "s5w k4t p7s s5t j5w", "", false},
      {"1-2-3 chows with a ke of 2 and a pair of 3", LOWER_CARDS, "s2w s2s s2t k2w j3s", "", true},
      {"the same hand is lower four too", LOWER_FOUR, "s2w s2s s2t k2w j3s", "", true},
      {"a chow 2-3-4 breaks lower cards", LOWER_CARDS, "s3w s2s s2t k2w j3s", "", false},
      {"a chow 2-3-4 keeps lower four", LOWER_FOUR, "s3w s2s s2t k2w j3s", "", true},
      {"a ke of 5 breaks lower cards", LOWER_CARDS, "s2w s2s s2t k5w j3s", "", false},
      {"a ke of 5 breaks lower four", LOWER_FOUR, "s2w s2s s2t k5w j3s", "", false},
      {"seven pairs of small tiles", LOWER_CARDS, "j1w j2w j3w j1t j2t j3t j1s", "", true},
      {"a chow 6-7-8 with a ke and a pair of 6", UPPER_FOUR, "s7w k6t p9s s8t j6w", "", true},
      {"a ke of 5 breaks upper four", UPPER_FOUR, "s7w k5t p9s s8t j6w", "", false},
      {"honours break upper four", UPPER_FOUR, "s7w k6t pE s8t j6w", "", false},

      {"1-2-3, 4-5-6, 7-8-9 of one suit", PURE_STRAIGHT, "s2t s5t c8t k1w jE", "", true},
      {"a straight over two suits", PURE_STRAIGHT, "s2w s5w s8t k1w jE", "", false},
      {"a straight after another chow", PURE_STRAIGHT, "s2t s2t s5t s8t jE", "", true},

      {"terminal chows of bamboo and dots with a 5 of characters", THREE_SUITED_TERMINAL_CHOWS,
       "s2s s8s s2t c8t j5w", "", true},
      {"the pair in a suit that has chows", THREE_SUITED_TERMINAL_CHOWS, "s2s s8s s2t c8t j5s", "", false},
      {"a 7-8-9 without its 1-2-3", THREE_SUITED_TERMINAL_CHOWS, "s2s s8s s8t s8t j5w", "", false},
      {"the same chow twice", THREE_SUITED_TERMINAL_CHOWS, "s2s s2s s2t s8t j5w", "", false},
      {"a 4-5-6 among them", THREE_SUITED_TERMINAL_CHOWS, "s2s s5s s2t s8t j5w", "", false},

      {"chows 3, 4, 5 of one suit", PURE_SHIFTED_CHOWS, "s3t s4t s5t k9w jE", "", true},
      {"chows 2, 4, 6 of one suit", PURE_SHIFTED_CHOWS, "s2t s4t c6t k9w jE", "", true},
      {"chows 2, 3, 5", PURE_SHIFTED_CHOWS, "s2t s3t s5t k9w jE", "", false},
      {"chows 2, 3, 4 over two suits", PURE_SHIFTED_CHOWS, "s2t s3s s4t k9w jE", "", false},

      {"chows around 5 with kes and a pair of 5", ALL_FIVES, "s4w s5t s6s k5w j5t", "", true},
      {"a chow 6-7-8", ALL_FIVES, "s4w s5t s7s k5w j5t", "", false},
      {"seven pairs of fives never", ALL_FIVES, "j5w j5t j5s j5w j5t j5s j5w", "", false},

      {"kes of 2 in three suits", TRIPLE_KE, "k2w p2s k2t s5w jE", "", true},
      {"kes of 2 and a south ke", TRIPLE_KE, "k2w p2s kS s5w jE", "", false},

      {"a concealed kong and two concealed triplets", THREE_ANKES, "a2w k5t k9s s5w jE", "", true},
      {"four concealed kes are not three", THREE_ANKES, "k2w k5t k9s kE j3w", "", false},
      {"two concealed kes and a pung", THREE_ANKES, "k2w k5t p9s s5w jE", "", false},

      {"1-2-3 of characters, 4-5-6 of bamboo, 7-8-9 of dots", MIXED_STRAIGHT, "s2w s5s s8t k1w jE", "", true},
      {"a straight over two suits is no mixed straight", MIXED_STRAIGHT, "s2w s5w s8t k1w jE", "", false},
      {"a straight over two suits is no pure straight", PURE_STRAIGHT, "s2w s5w s8t k1w jE", "", false},

      {"reversible dots, bamboo and white", REVERSIBLE_CARDS, "s2t s4t k5s p9s jB", "", true},
      {"a chow 6-7-8 of dots", REVERSIBLE_CARDS, "s2t s7t k5s p9s jB", "", false},
      {"a 3 of bamboo", REVERSIBLE_CARDS, "s2t s4t k3s p9s jB", "", false},
      {"reversible seven pairs", REVERSIBLE_CARDS, "j1t j2t j4s j5s j8t j9s jB", "", true},

      {"equal chows in three suits", MIXED_TRIPLE_CHOW, "s4w s4s c4t k9w jE", "", true},
      {"equal chows in two suits", MIXED_TRIPLE_CHOW, "s4w s4s s4s k9w jE", "", false},

      {"kes of 3 characters, 4 bamboo and 5 dots", MIXED_SHIFTED_KES, "k3w p4s k5t s8w jE", "", true},
      {"rising kes in two suits", MIXED_SHIFTED_KES, "k3w p4s k5s s8w jE", "", false},

      {"two wind kes and a wind pair", LITTLE_THREE_WINDS, "pE kS s5t s5t jN", "", true},
      {"three wind kes and a wind pair", LITTLE_THREE_WINDS, "pE kS pW s5t jN", "", false},
      {"two wind kes and a dragon pair", LITTLE_THREE_WINDS, "pE kS s5t s5t jZ", "", false},

      {"four kes", ALL_KES, "k2w pE m9t a5s j3t", "", true},
      {"three kes", ALL_KES, "k2w pE s8t a5s j3t", "", false},
      {"seven pairs never", ALL_KES, "j1t j3t j4t j5t j6t j8t j9t", "", false},

      {"chows in three suits rising by one", MIXED_SHIFTED_CHOWS, "s3w s4s c5t k9w jE", "", true},
      {"rising chows in two suits", MIXED_SHIFTED_CHOWS, "s3w s4s s5s k9w jE", "", false},
  });
}

TEST(GuoBiaoPatterns30To59, FlagAndGroupFreePatterns) {
  auto plain = record("s2w s5w s8w k9t j5t");
  // The match is unconditional for this hand, so a true answer here does not mean that the hand
  // earns the pattern.
  EXPECT_TRUE(matches(CHICKEN_HAND, *plain));  // only the scoring decides that it stands alone
  EXPECT_FALSE(matches(KNITTED_STRAIGHT, *plain));
  // The knitted straight is a single group of nine tiles that takes the place of three ordinary
  // ones. With the chow s2w and the pair the hand is complete: 9 + 3 + 2 = 14.
  auto knitted = record("s2w j5t", "", "", PairData::createKnittedStraight({1, 4, 7, 11, 14, 17, 21, 24, 27}));
  EXPECT_TRUE(matches(KNITTED_STRAIGHT, *knitted));

  // The same fourteen tiles serve both records, so the flags alone make the difference. They hold
  // five honours, which is the lesser form, and the greater pattern still matches when its flag is
  // set: the patterns trust the flag and do not count tiles.
  const auto honours = tiles("1w 4w 7w 2s 5s 8s 3t 6t 9t E S W N Z");
  // The second flag marks the greater form and the third the lesser one. Setting both would take
  // away what the crossed checks below show.
  auto greater = MjData::createForTest<MjData>(tile("Z"), {}, {}, honours, false, true, false, nullptr);
  auto lesser = MjData::createForTest<MjData>(tile("Z"), {}, {}, honours, false, false, true, nullptr);
  EXPECT_TRUE(matches(GREATER_HONORS_AND_KNITTED_CARD, *greater));
  EXPECT_FALSE(matches(LESSER_HONORS_AND_KNITTED_CARD, *greater));
  EXPECT_TRUE(matches(LESSER_HONORS_AND_KNITTED_CARD, *lesser));
  EXPECT_FALSE(matches(GREATER_HONORS_AND_KNITTED_CARD, *lesser));
  // Special hands have no groups: every group pattern of these ids answers no.
  for (int id = GREATER_HONORS_AND_KNITTED_CARD; id <= MIXED_SHIFTED_CHOWS; ++id) {
    // The two honour patterns are decided by flags and have been checked above. CHICKEN_HAND does
    // not look for groups and would not answer no, so it is skipped as well.
    if (id == GREATER_HONORS_AND_KNITTED_CARD || id == LESSER_HONORS_AND_KNITTED_CARD || id == CHICKEN_HAND) continue;
    SCOPED_TRACE(id);
    EXPECT_FALSE(matches(id, *greater));
  }
}

// THREE_ANKES counts exactly three and so does not match four concealed kes. This test makes sure
// that the scored list agrees and shows the larger pattern alone of the two.
TEST(GuoBiaoPatterns30To59, FourConcealedKesShowFourNotThree) {
  // 3w completes the pair, which leaves all four triplets concealed. A winning tile from one of
  // the triplets, such as 5t, would expose it and the hand would no longer show FOUR_ANKES.
  auto ids = scoredIds(*record("k2w k5t k9s kE j3w", "3w"));
  EXPECT_NE(std::find(ids.begin(), ids.end(), FOUR_ANKES), ids.end());
  EXPECT_EQ(std::find(ids.begin(), ids.end(), THREE_ANKES), ids.end());
}

}  // namespace
}  // namespace mj
