/*
 * Tests single scoring patterns on hands that are already split into groups, so no result here
 * depends on how loose tiles would be divided. The large table pairs hands that earn a pattern
 * with near misses that differ by a group, a suit or the winning tile. The later tests ask about
 * pattern ids directly: some that must not hold for an ordinary hand, then whole id ranges on
 * records that have no groups at all. Those sweeps collect the ids that do hold, so a pattern that
 * wrongly matches shows up by number.
 */
#include <gtest/gtest.h>

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mahjongLogic/ScoringFixture.h"

namespace mj {
namespace {

using namespace scoringtest;

TEST(GuoBiaoPatterns60To92, GroupPatterns) {
  // A row gives its label, the pattern, the groups, the winning tile and the expected answer. In a
  // group the letter is the kind and the rest is the tile, and a chow is named by its middle tile:
  // s2w is 1-2-3 of characters, so the edge wait on 3w fits it, while s4w beside it also holds the
  // 3 and spoils that wait. Case matters for s, w and S, W: the small letters are chow, bamboo or
  // characters, the capitals are south and west.
  expectPatternCases({
      {"characters, bamboo, dots, winds and dragons", ALL_TYPES, "s2w s5s k9t pE jZ", "", true},
      {"two dragon groups and no wind", ALL_TYPES, "s2w s5s k9t pF jZ", "", false},
      {"seven pairs of the five kinds", ALL_TYPES, "j2w j5s j9t jE jZ j3w j4w", "", true},

      {"two concealed kongs", TWO_ANGANGS, "a2w aE s5t s5t j9w", "", true},
      {"one concealed and one added kong", TWO_ANGANGS, "a2w mE s5t s5t j9w", "", false},
      {"two claimed or added kongs", TWO_MINGGANGS, "g2w mE s5t s5t j9w", "", true},
      {"one added kong and a concealed one", TWO_MINGGANGS, "a2w mE s5t s5t j9w", "", false},
      {"one added kong", MINGGANG, "a2w mE s5t s5t j9w", "", true},
      {"one concealed kong", ANGANG, "a2w mE s5t s5t j9w", "", true},
      {"no concealed kong", ANGANG, "g2w mE s5t s5t j9w", "", false},

      {"two dragon pungs, two chows and a pair", TWO_DRAGON_KES, "pZ kF s5t s5t j9w", "", true},
      {"three dragon pungs", TWO_DRAGON_KES, "pZ kF kB s5t j9w", "", false},
      {"a dragon ke", DRAGON_KE, "pZ s2w s5t s5t j9w", "", true},
      {"a dragon pair is no dragon ke", DRAGON_KE, "pE s2w s5t s5t jZ", "", false},

      {"terminals or honours in every group", OUTSIDE_HAND, "s2w s8t p9s kE j1t", "", true},
      {"a chow 4-5-6", OUTSIDE_HAND, "s2w s5t p9s kE j1t", "", false},

      {"four chows and a suited pair", ALL_CHOWS, "s2w s5t c8s s3w j5s", "", true},
      {"four chows and an honour pair", ALL_CHOWS, "s2w s5t c8s s3w jE", "", false},
      {"three chows and a ke", ALL_CHOWS, "s2w s5t c8s k3w j5s", "", false},

      {"four copies spread over groups", CARD_HOG, "s2w s2w k2w s5t j9w", "", true},
      {"a kong is no card hog", CARD_HOG, "a2w s5t s5t s7t j9w", "", false},

      {"pungs of 2 characters and 2 dots", DOUBLE_KE, "p2w k2t s5s s5s j9w", "", true},
      {"a pung of east and one of 2 dots", DOUBLE_KE, "pE k2t s5s s5s j9w", "", false},
      {"honour kes of equal number are ignored", DOUBLE_KE, "pS k2t kN s5s j9w", "", false},

      {"two concealed kes", TWO_ANKES, "a2w k5t s5s s5s j9w", "", true},
      {"three concealed kes", TWO_ANKES, "a2w k5t k7s s5s j9w", "", false},

      {"no terminal and no honour", ALL_SIMPLES, "s3w s5t p8s k2w j5s", "", true},
      {"a chow 1-2-3", ALL_SIMPLES, "s2w s5t p8s k2w j5s", "", false},
      {"an honour pair", ALL_SIMPLES, "s3w s5t p8s k2w jE", "", false},

      {"a melded and a concealed 3-4-5 of bamboo", PURE_DOUBLE_CHOW, "c4s s4s s7t k9w jE", "", true},
      {"equal numbers in two suits", PURE_DOUBLE_CHOW, "c4s s4t s7t k9w jE", "", false},
      {"equal numbers in two suits", MIXED_DOUBLE_CHOW, "c4s s4t s7t k9w jE", "", true},
      {"two equal chows of one suit", MIXED_DOUBLE_CHOW, "c4s s4s s7t k9w jE", "", false},
      {"2-3-4 and 5-6-7 of one suit", SHORT_STRAIGHT, "s3t s6t s5w k9w jE", "", true},
      {"2-3-4 and 5-6-7 in two suits", SHORT_STRAIGHT, "s3t s6w s5w k9w jE", "", false},
      {"1-2-3 and 7-8-9 of one suit", TWO_TERMINAL_CHOWS, "s2t s8t s5w k9w jE", "", true},
      {"1-2-3 and 7-8-9 in two suits", TWO_TERMINAL_CHOWS, "s2t s8w s5w k9w jE", "", false},

      {"a pung of 9 dots", KE_OF_TERMINALS_OR_HONORS, "p9t s2w s5w s5s jE", "", true},
      {"a pung of east: no wind is the round's or the seat's", KE_OF_TERMINALS_OR_HONORS, "pE s2w s5w s5s j9t", "", true},
      {"a pung of the red dragon", KE_OF_TERMINALS_OR_HONORS, "pZ s2w s5w s5s j9t", "", false},

      {"two suits and honours", ONE_VOIDED_SUIT, "s2w s5t k9t pE j5t", "", true},
      {"three suits", ONE_VOIDED_SUIT, "s2w s5s k9t pE j5t", "", false},
      {"one suit", ONE_VOIDED_SUIT, "s2t s5t k9t pE j5t", "", false},
      {"no honour group", NO_HONORS, "s2w s5s k9t p1t j5t", "", true},
      {"an honour pair", NO_HONORS, "s2w s5s k9t p1t jE", "", false},

      {"the 3 of 1-2-3 with a pair of 3", EDGE_WAIT, "s2w k5t s5s s5s j3w", "3w", true},
      {"the 3 with 1-2-3 and 3-4-5", EDGE_WAIT, "s2w s4w s5s s5s j9t", "3w", false},
      {"the 7 of 7-8-9", EDGE_WAIT, "s8t k5w s5s s5s jE", "7t", true},
      {"the 7 with 7-8-9 and 5-6-7", EDGE_WAIT, "s8t s6t s5s s5s jE", "7t", false},
      {"a claimed edge chow is not looked at", EDGE_WAIT, "c2w k5t s5s s5s jE", "3w", false},
      {"a winning 4 is never an edge", EDGE_WAIT, "s3w k5t s5s s5s jE", "4w", false},

      {"the middle of 4-5-6", CLOSED_WAIT, "s5t k2w s8s s8s jE", "5t", true},
      {"the 5 with 4-5-6 and 5-6-7", CLOSED_WAIT, "s5t s6t s8s s8s jE", "5t", false},
      {"the 5 with 4-5-6 and 3-4-5", CLOSED_WAIT, "s4t s5t s8s s8s jE", "5t", false},
      {"a winning 1 never", CLOSED_WAIT, "s2t k5w s8s s8s jE", "1t", false},
      {"an honour never", CLOSED_WAIT, "s2t kE s8s s8s j5w", "E", false},

      {"the pair's tile held nowhere else", SINGLE_WAIT, "s2w k9t s8s s8s j5s", "5s", true},
      {"a chow 4-5-6 holds the pair's tile", SINGLE_WAIT, "s2w k9t s5s s8s j5s", "5s", false},
      {"another winning tile", SINGLE_WAIT, "s2w k9t s8s s8s j5s", "7s", false},

      {"a pair of 5", JIANG258, "s2w k9t s8s s8s j5s", "", true},
      {"a pair of 8", JIANG258, "s2w k9t s8s s8s j8t", "", true},
      {"a pair of 3", JIANG258, "s2w k9t s8s s8s j3s", "", false},
      {"a pair of south", JIANG258, "s2w k9t s8s s8s jS", "", false},
  });
}

// These four ids must not match even where the hand seems to invite them: the record holds a pung
// of east, yet neither wind pattern may claim it.
TEST(GuoBiaoPatterns60To92, NeverInAResult) {
  auto data = record("s2w s5s k9t pE jZ");
  for (int id : {LAST_CARD, PREVALENT_WIND, SEAT_WIND, FLOWER_CARD}) {
    // Adds the id to a failure message, since the four checks share one line.
    SCOPED_TRACE(id);
    EXPECT_FALSE(matches(id, *data));
  }
}

TEST(GuoBiaoPatterns60To92, SpecialHandsHaveNoGroups) {
  // Fourteen tiles with east twice, passed as loose tiles while both group lists stay empty. A
  // pattern that takes a first group or a pair for granted would fail here.
  auto special = MjData::createForTest<MjData>(tile("E"), {}, {}, tiles("1w 9w 1s 9s 1t 9t E S W N Z F B E"), true,
                                               false, false, nullptr);
  std::vector<int> held;
  // The loop relies on the pattern ids being consecutive from ALL_TYPES up to JIANG258; an id
  // added between them is tested without further work.
  for (int id = ALL_TYPES; id <= JIANG258; ++id) {
    // CARD_HOG is skipped, so this test makes no statement about it either way.
    if (id != CARD_HOG && matches(id, *special)) held.push_back(id);
  }
  // Not self-drawn and nothing claimed: only the concealed-hand pattern reads no group.
  EXPECT_EQ(held, std::vector<int>{CONCEALED_HAND});
}

TEST(GuoBiaoPatterns60To92, EveryPatternAnswersForAnEmptyRecord) {
  // There is no winning tile, no group and no loose tile, so each pattern test has to cope with a
  // null tile and empty lists before it reads anything from them.
  auto empty = MjData::createForTest<MjData>(nullptr, {}, {}, {}, false, false, false, nullptr);
  std::vector<int> held;
  // Ids start at 1 and kPointIdCount is itself included. They are collected in rising order, so
  // the expected list must be in rising order as well.
  for (int id = 1; id <= kPointIdCount; ++id) {
    if (matches(id, *empty)) held.push_back(id);
  }
  // Nothing claimed and no self-draw reads as a concealed hand; the chicken hand always holds.
  EXPECT_EQ(held, (std::vector<int>{CHICKEN_HAND, CONCEALED_HAND}));
}

}  // namespace
}  // namespace mj
