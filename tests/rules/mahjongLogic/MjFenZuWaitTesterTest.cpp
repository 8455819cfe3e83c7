#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "rules/mahjongLogic/MjFenZu.h"
#include "rules/mahjongLogic/MjFenZuWaitTester.h"

namespace mj {
namespace {

bool fullTest(std::vector<int> ids, int id) {
  ids.push_back(id);
  return MjFenZu::checkEnableWinWithCardIdList(ids);
}

void expectSameAnswers(const std::vector<int>& hand) {
  std::vector<int> sorted = hand;
  std::sort(sorted.begin(), sorted.end());
  const MjFenZuWaitTester tester(sorted);
  for (int id = 0; id <= kMaxCardId + 1; ++id) {
    ASSERT_EQ(tester.checkEnableWinWith(id), fullTest(hand, id))
        << "tile " << id << " with " << ::testing::PrintToString(sorted);
  }
}

// Hands close to winning, so that many candidates complete them: groups and a pair with one or
// two tiles taken out or changed.
std::vector<int> nearWinningHand(std::mt19937& random, std::size_t size) {
  std::vector<int> ids;
  while (ids.size() + 3 <= size + 1) {
    const int suit = static_cast<int>(random() % 4);
    if (suit == 3) {
      const int honour = 28 + static_cast<int>(random() % 7);
      ids.insert(ids.end(), {honour, honour, honour});
    } else {
      const int middle = suit * 9 + 2 + static_cast<int>(random() % 7);
      if (random() % 3 == 0) {
        ids.insert(ids.end(), {middle, middle, middle});
      } else {
        ids.insert(ids.end(), {middle - 1, middle, middle + 1});
      }
    }
  }
  const int pair = 1 + static_cast<int>(random() % 34);
  ids.insert(ids.end(), {pair, pair});
  std::shuffle(ids.begin(), ids.end(), random);
  ids.resize(size);
  if (random() % 2) ids[0] = 1 + static_cast<int>(random() % 34);
  std::array<int, 35> counts{};
  for (int id : ids) {
    if (++counts[static_cast<std::size_t>(id)] > 4) return {};
  }
  return ids;
}

TEST(MjFenZuWaitTester, AnswersAsTheFullTestForEveryTile) {
  std::mt19937 random(7);
  for (std::size_t size : {1u, 4u, 7u, 10u, 13u}) {
    for (int round = 0; round < 400; ++round) {
      const std::vector<int> hand = nearWinningHand(random, size);
      if (hand.empty()) continue;
      expectSameAnswers(hand);
      if (HasFatalFailure()) break;
    }
  }
  // Fixed cases: a tile bridging two patches, a fifth tile, honours, suit edges, wrong sizes.
  for (const std::vector<int>& hand :
       std::vector<std::vector<int>>{{1, 2, 4, 5, 28, 28, 28},
                                     {5, 5, 5, 5, 6, 7, 8},
                                     {8, 9, 10, 11, 11, 11, 11},
                                     {26, 27, 28, 28},
                                     {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7},
                                     {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9},
                                     {},
                                     {1, 2},
                                     {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7}}) {
    expectSameAnswers(hand);
  }
}

}  // namespace
}  // namespace mj
