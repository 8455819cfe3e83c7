#include "rules/mahjongLogic/MjWinTest.h"

#include <gtest/gtest.h>

#include "rules/mahjongLogic/ScoringRound.h"

namespace mj {
namespace {

using namespace scoringtest;

MjWinTest::Counts counts(std::string_view text) {
  MjWinTest::Counts out{};
  for (const auto& word : words(text)) ++out[static_cast<std::size_t>(tileId(word))];
  return out;
}

TEST(MjWinTest, EveryShapeOfTheHand) {
  struct Case {
    const char* hand;
    bool standard, anyForm;
  };
  const Case cases[] = {
      {"1w 2w 3w 4w 5w 6w 7s 8s 9s 5t 5t 5t E E", true, true},
      {"1w 1w 1w 2w 3w 4w 5w 6w 7w 8w 9w 9w 9w 5w", true, true},
      {"1w 1w 2w 2w 3w 3w 4w 4w 5w 5w 6w 6w 7w 7w", true, true},
      {"1w 1w 1w 1w 5s 5s 9t 9t E E Z Z 3w 3w", false, true},  // seven pairs, a four as two pairs
      {"1w 9w 1s 9s 1t 9t E S W N Z F B B", false, true},      // thirteen orphans
      {"1w 4w 7w 2s 5s 8s 3t 9t E S W N Z F", false, true},    // honours and knitted tiles
      {"2w 5w 8w 1s 4s 7s 3t 6t 9t 5w 6w 7w 7s 7s", false, true},  // knitted straight, a chow and a pair
      {"1w 4w 7w 2s 5s 8s 3t 6t 9t 7s 7s", false, true},       // knitted straight and a pair, one set melded
      {"1w 4w 7w 2s 5s 8s 3t 6t 9t E S W N N", false, false},
      {"1w 2w 4w 5w 6w 7s 8s 9s 5t 5t 5t E E E", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    EXPECT_EQ(MjWinTest::isStandard(counts(c.hand)), c.standard);
    EXPECT_EQ(MjWinTest::isAnyForm(counts(c.hand)), c.anyForm);
  }
}

TEST(MjWinTest, WaitsSkipTilesHeldFourTimes) {
  struct Case {
    const char* hand;
    const char* melds;  // tiles held in melds
    int waits;
  };
  const Case cases[] = {
      {"4s 5s 5s 5s 6s 6s 6s 6s 7s 7s 7s 7t 7t", "", 2},  // 5s, 8s and 7t: counted up to two
      {"4t N N N", "", 1},                                // N is held three times: only 4t
      {"4t N N N", "4t 4t 4t", 0},                        // the last 4t is in a meld
      {"1w 9w 1s 9s 1t 9t E S W N Z F B", "", 2},         // thirteen ways
      {"2w 5w 8w 1s 4s 7s 3t 6t 9t 5w 7w 7s 7s", "", 1},  // the knitted straight's chow needs 6w
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    MjWinTest::Counts hand = counts(c.hand);
    MjWinTest::Counts held = hand;
    for (const auto& word : words(c.melds)) ++held[static_cast<std::size_t>(tileId(word))];
    EXPECT_EQ(MjWinTest::countWaits(hand, held, 2), c.waits);
    EXPECT_EQ(hand, counts(c.hand));  // the counts come back as given
  }
}

}  // namespace
}  // namespace mj
