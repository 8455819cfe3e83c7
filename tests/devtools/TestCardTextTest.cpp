// The typed tile and meld lists of the table render tests.
#include "devtools/TestCardText.h"

#include <gtest/gtest.h>

#include "rules/mahjongLogic/MjPairType.h"

namespace mj {
namespace {

// Turns the tiles into plain ids in their order, so a comparison is by value and a failure prints
// numbers instead of pointers.
std::vector<int> ids(const CardDataArr& tiles) {
  std::vector<int> out;
  for (const auto& t : tiles) out.push_back(t->getId());
  return out;
}

TEST(TestCardTextTest, HandTextKeepsTheTilesAndSkipsWhatNamesNone) {
  const struct {
    const char* text;
    std::vector<int> ids;
  } cases[] = {
      {"1,2,3,4,5", {1, 2, 3, 4, 5}},
      {"", {}},
      {"3,x,,0,-2,7", {3, 7}},
      {" 9 ,34,42,43,100", {9, 34, 42}},  // above 42 is no tile
      {"1.5,2", {2}},
  };
  for (const auto& c : cases) EXPECT_EQ(ids(TestCardText::parseCards(c.text)), c.ids) << c.text;
}

// Melds are split by semicolons, each an action and a tile. A chow is built around its tile, so 2
// gives 1,2,3, and it is moved inward at a suit's end, so 9 gives 7,8,9. A missing or unreadable
// tile counts as 1. An action outside 6 to 10 or a tile such as 50 drops the meld. Sets list their
// id once.
TEST(TestCardTextTest, MeldTextMakesRunsAroundTheTileAndSetsOfOne) {
  const struct {
    const char* text;
    std::vector<std::pair<int, std::vector<int>>> melds;
  } cases[] = {
      {"6,2;7,4;10,5", {{MjPairType::kChow, {1, 2, 3}}, {MjPairType::kPeng, {4}}, {MjPairType::kAnGang, {5}}}},
      {"6,1", {{MjPairType::kChow, {1, 2, 3}}}},
      {"6,9", {{MjPairType::kChow, {7, 8, 9}}}},
      {"6,19;6,27", {{MjPairType::kChow, {19, 20, 21}}, {MjPairType::kChow, {25, 26, 27}}}},
      {"7,28", {{MjPairType::kPeng, {28}}}},
      {"6", {{MjPairType::kChow, {1, 2, 3}}}},
      {"8,3;9,x", {{MjPairType::kChowGang, {3}}, {MjPairType::kMingGang, {1}}}},
      {"11,5;x;5,3;;7,50", {}},
  };
  for (const auto& c : cases) {
    const PairDataArr pairs = TestCardText::parsePairs(c.text);
    ASSERT_EQ(pairs.size(), c.melds.size()) << c.text;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      EXPECT_EQ(pairs[i]->getAction(), c.melds[i].first) << c.text;
      EXPECT_EQ(pairs[i]->getCards(), c.melds[i].second) << c.text;
    }
  }
}

TEST(TestCardTextTest, HonourChowsAndZeroTilesBecomeSuitedRuns) {
  for (const char* text : {"6,30", "6,0", "7,0"}) {
    // The exact tile is left open, so each text is parsed 20 times and only the range and the
    // shape are checked.
    for (int draw = 0; draw < 20; ++draw) {
      const PairDataArr pairs = TestCardText::parsePairs(text);
      ASSERT_EQ(pairs.size(), 1u) << text;
      const std::vector<int>& cards = pairs[0]->getCards();
      for (int id : cards) {
        EXPECT_GE(id, 1) << text;
        EXPECT_LE(id, 27) << text;
      }
      // Only a chow lists three ids; the peng of "7,0" lists one and skips these checks.
      if (cards.size() == 3) {
        EXPECT_EQ(cards[1], cards[0] + 1) << text;
        EXPECT_EQ(cards[2], cards[1] + 1) << text;
        // Dividing id - 1 by 9 numbers the suits from 0. A run of 8,9,10 would give 0 and 1 and
        // fail.
        EXPECT_EQ((cards[0] - 1) / 9, (cards[2] - 1) / 9) << text;  // one suit
      }
    }
  }
}

}  // namespace
}  // namespace mj
