// The readings the scorer counts from the tiles against the hand analysis it replaces: the same
// special shapes, the same readings in the same order, group for group.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjCardId.h"
#include "rules/mahjongLogic/MjFenZu.h"
#include "rules/mahjongLogic/ScoringFixture.h"
#include "rules/mjGuoBiao/GuoBiaoHandReadings.h"
#include "rules/mjGuoBiao/GuoBiaoMjData.h"
#include "rules/mjGuoBiao/GuoBiaoMjHandData.h"

namespace mj {
namespace {

using namespace scoringtest;

std::string describe(const GuoBiaoHandReadings& readings) {
  std::string text = std::to_string(readings.isThirteenOrphans()) +
                     std::to_string(readings.isLesserHonorsAndKnitted()) +
                     std::to_string(readings.isGreaterHonorsAndKnitted()) + " |";
  for (const auto& reading : readings.readings()) {
    for (const GuoBiaoGroup& group : reading) {
      text += " " + std::to_string(group.getAction()) + ":" + std::to_string(group.card().getId()) + ":" +
              std::to_string(group.answerBits());
    }
    text += " |";
  }
  return text;
}

std::string describe(const PairDataArr& groups) {
  std::string text;
  for (const PairDataPtr& group : groups) {
    text += std::to_string(group->getAction()) + ":";
    for (int id : group->getCards()) text += std::to_string(id) + ",";
    text += " ";
  }
  return text;
}

MjWinTest::Counts countsOf(const std::vector<int>& ids) {
  MjWinTest::Counts counts{};
  for (int id : ids) ++counts[static_cast<std::size_t>(id)];
  return counts;
}

// Both readings of the tiles, and the record's groups of the last reading.
void expectSameReadings(const std::vector<int>& ids, int win, const std::string& what) {
  SCOPED_TRACE(what);
  const auto counted = GuoBiaoHandReadings::fromCounts(countsOf(ids), win);
  auto hand = MjHandDataEx::create<GuoBiaoMjHandData>(CardData::createArr(ids));
  const auto analysed = GuoBiaoHandReadings::fromAnalysis(hand, win);
  EXPECT_EQ(describe(counted), describe(analysed));
  EXPECT_EQ(counted.isScorable(), analysed.isScorable());
  if (!counted.readings().empty() && counted.readings().size() == analysed.readings().size()) {
    const std::size_t last = counted.readings().size() - 1;
    EXPECT_EQ(describe(counted.pairsOf(last)), describe(hand->getAllGroup().back()));
  }
}

class GuoBiaoHandReadingsTest : public ::testing::Test {
 protected:
  void SetUp() override { MjFenZu::getTable(); }
};

TEST_F(GuoBiaoHandReadingsTest, ChosenHandsReadAsTheHandAnalysisReadsThem) {
  struct Case {
    const char* tiles;
    const char* win;
  };
  const Case cases[] = {
      {"1w 1w 2w 2w 3w 3w 4w 4w 5w 5w 6w 6w 7w 7w", "7w"},  // seven pairs and three standard readings
      {"1w 1w 1w 2w 2w 2w 3w 3w 3w 4w 4w 4w 5w 5w", "3w"},  // triplets or runs, one suit
      {"1w 1w 1w 1w 2w 2w 3w 3w 4w 4w 5t 5t 5t 5t", "5t"},  // seven pairs with two fours
      {"2s 3s 4s 4s 5s 6s 6s 7s 8s 5t 5t E E E", "E"},
      {"1w 4w 7w 2s 5s 8s 3t 6t 9t 5w 5w 6w 7w 8w", "8w"},  // a knitted straight beside a run and a pair
      {"1w 4w 7w 2s 5s 8s 3t 6t 9t E E", "E"},              // the same beside a pair, one set melded
      {"1w 9w 1s 9s 1t 9t E S W N Z F B E", "E"},           // thirteen orphans
      {"1w 4w 7w 2s 5s 8s 3t 6t 9t E S W N Z", "Z"},        // lesser honours and knitted tiles
      {"1w 4w 7w 2s 5s 3t 6t 9t E S W N Z F", "F"},
      {"1w 4w 7w 2s 5s 8s 3t 6t E S W N Z F", "F"},
      {"1w 2w 3w 5w 5w", "5w"},                             // three melds laid open
      {"5t 5t", "5t"},
      {"1w 2w 4w 5w 5w 7t 8t 9t E E E S S S", "S"},          // no reading
      {"1w 1w 2w 2w 3w 3w 4w 4w 5w 5w 6w 6w 7w 8w", "8w"},
  };
  for (const Case& c : cases) expectSameReadings(ids(c.tiles), tileId(c.win), c.tiles);
}

// Fourteen tiles from random sets and a pair of few suits, so that readings are many; and the
// same tiles with one tile swapped, which mostly read as nothing.
TEST_F(GuoBiaoHandReadingsTest, RandomHandsReadAsTheHandAnalysisReadsThem) {
  std::mt19937 random(31);
  for (int n = 0; n < 3000; ++n) {
    std::array<int, 35> used{};
    std::vector<int> held;
    auto take = [&](int id, int copies) {
      if (used[static_cast<std::size_t>(id)] + copies > 4) return false;
      used[static_cast<std::size_t>(id)] += copies;
      held.insert(held.end(), static_cast<std::size_t>(copies), id);
      return true;
    };
    const int suits = 1 + static_cast<int>(random() % 2);
    auto suited = [&](int low, int high) {
      return 9 * static_cast<int>(random() % suits) + low + static_cast<int>(random() % (high - low + 1));
    };
    while (!take(random() % 6 == 0 ? 28 + static_cast<int>(random() % 7) : suited(1, 9), 2)) {
    }
    for (int sets = 0; sets < 4;) {
      if (random() % 2 == 0) {
        const int low = suited(1, 7);
        if (used[static_cast<std::size_t>(low)] < 4 && used[static_cast<std::size_t>(low) + 1] < 4 &&
            used[static_cast<std::size_t>(low) + 2] < 4) {
          for (int id = low; id < low + 3; ++id) take(id, 1);
          ++sets;
        }
      } else if (take(suited(1, 9), 3)) {
        ++sets;
      }
    }
    const int win = held[random() % held.size()];
    expectSameReadings(held, win, "hand " + std::to_string(n));
    held[random() % held.size()] = suited(1, 9);
    std::array<int, 35> swapped{};
    bool possible = true;
    for (int id : held) possible = possible && ++swapped[static_cast<std::size_t>(id)] <= 4;
    if (possible) expectSameReadings(held, win, "swapped hand " + std::to_string(n));
    if (HasFailure()) return;
  }
}

// A tile outside the 34 kinds is left to the hand analysis, and the tiles before the win are
// counted without it.
TEST_F(GuoBiaoHandReadingsTest, AHandHoldingAFlowerIsReadByTheHandAnalysis) {
  TestRound round;
  TestPlayerCards& seat = round.seat(2, "1w 2w 3w 4w 5w 6w 7w 8w 9w 2t 3t 4t");
  seat.hand->push_back(CardData::create(HUA_CHUN));
  seat.outCount = 2;
  round.last(MjAction::kDiscard, 3, "");
  round.lastAction->firstCard = CardData::create(HUA_CHUN);
  auto data = MjData::createWithSeatData<GuoBiaoMjData>(&round, 2, 3, CardData::create(HUA_CHUN), MjAction::kChowWin);
  ASSERT_NE(data, nullptr);
  auto hand = MjHandDataEx::create<GuoBiaoMjHandData>(
      CardData::createArr({1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 21, 22, HUA_CHUN, HUA_CHUN}));
  EXPECT_EQ(describe(data->getHandPairDataArr()), describe(hand->getAllGroup().back()));
  EXPECT_EQ(data->getWaitCount(), 0);
  EXPECT_GT(data->getAllPoint(), 0);
}

}  // namespace
}  // namespace mj
