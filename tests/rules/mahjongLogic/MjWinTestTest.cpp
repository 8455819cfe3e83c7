#include "rules/mahjongLogic/MjWinTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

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
      {"1w 1w 2s 2s 3t 3t E E 4w 5w 6w 7s 8s", "", 0},  // a pair in every suit: 6s or 9s still leaves four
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

// Waits counted suit by suit agree with trying every tile against the whole hand: ready hands of
// every size (a winning hand less one tile, so that most have waits) and random ones, all shapes.
TEST(MjWinTest, WaitsAgreeWithTryingEveryTile) {
  std::mt19937 random(11);
  auto winningHand = [&random](int sets) {
    MjWinTest::Counts hand{};
    const int pair = static_cast<int>(random() % 34) + 1;
    hand[static_cast<std::size_t>(pair)] += 2;
    for (int g = 0; g < sets; ++g) {
      const int id = static_cast<int>(random() % 34) + 1;
      if (id <= 27 && random() % 2 == 0 && (id - 1) % 9 <= 6) {
        for (int k = 0; k < 3; ++k) ++hand[static_cast<std::size_t>(id + k)];
      } else {
        hand[static_cast<std::size_t>(id)] += 3;
      }
    }
    return hand;
  };
  auto tryEveryTile = [](MjWinTest::Counts hand, const MjWinTest::Counts& held) {
    int waits = 0;
    for (std::size_t id = 1; id <= 34; ++id) {
      if (held[id] >= 4) continue;
      ++hand[id];
      waits += MjWinTest::isAnyForm(hand);
      --hand[id];
    }
    return waits;
  };
  int ready = 0;
  for (int round = 0; round < 4000; ++round) {
    MjWinTest::Counts hand{};
    if (round % 4 == 3) {
      std::vector<int> wall;
      for (int id = 1; id <= 34; ++id) wall.insert(wall.end(), 4, id);
      std::shuffle(wall.begin(), wall.end(), random);
      for (int k = 0; k < 13; ++k) ++hand[static_cast<std::size_t>(wall[static_cast<std::size_t>(k)])];
    } else {
      hand = winningHand(static_cast<int>(random() % 5));
      std::vector<std::size_t> heldIds;
      for (std::size_t id = 1; id <= 34; ++id) if (hand[id] > 0) heldIds.push_back(id);
      --hand[heldIds[random() % heldIds.size()]];
    }
    MjWinTest::Counts held = hand;
    const int expected = tryEveryTile(hand, held);
    SCOPED_TRACE(round);
    const MjWinTest::Counts given = hand;
    EXPECT_EQ(MjWinTest::countWaits(hand, held, 34), expected);
    EXPECT_EQ(MjWinTest::countWaits(hand, held, 2), std::min(expected, 2));
    EXPECT_EQ(hand, given);
    ready += expected > 0;
  }
  EXPECT_GT(ready, 2000);  // the ready hands are most of the rounds
}

}  // namespace
}  // namespace mj
