/*
 * Times three questions asked of 14-tile hands: whether the group table finds a win, whether any
 * winning shape fits the tile counts, and which decompositions exist. The hands are generated once
 * from fixed seeds and kept in static vectors, so repetitions work on the same input. Each timed
 * loop walks its hands in a ring, and the table is fetched before the loops that look hands up in
 * it. The win tests also report the share of winning hands, which shows that the answers stay
 * plausible while the speed changes.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "rules/mahjongLogic/MjFenZu.h"
#include "rules/mahjongLogic/MjWinTest.h"

namespace {

// Random 14-tile hands drawn from a full set of 136 tiles, with a fixed seed.
std::vector<std::vector<int>> randomHands(std::size_t count, unsigned seed) {
  std::vector<int> wall;
  for (int id = 1; id <= 34; ++id) wall.insert(wall.end(), 4, id);
  std::mt19937 random(seed);
  std::vector<std::vector<int>> hands;
  for (std::size_t i = 0; i < count; ++i) {
    // The wall is reshuffled as it stands, not rebuilt. It still holds four of each id, so the
    // first 14 tiles can't contain five of a kind.
    std::shuffle(wall.begin(), wall.end(), random);
    hands.emplace_back(wall.begin(), wall.begin() + 14);
  }
  return hands;
}

// Random winning 14-tile hands: four groups and a pair of random kinds.
std::vector<std::vector<int>> winningHands(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::vector<int>> hands;
  while (hands.size() < count) {
    std::vector<int> hand;
    std::array<int, 35> used{};
    // Adds the tile first and then reports whether its kind is still within four. A fifth copy
    // returns false, which ends the && chain and leaves a partial hand for the check below to
    // throw away.
    auto add = [&](int id) {
      hand.push_back(id);
      return ++used[static_cast<std::size_t>(id)] <= 4;
    };
    bool ok = true;
    const int pair = static_cast<int>(random() % 34) + 1;
    ok = add(pair) && add(pair);
    for (int g = 0; g < 4 && ok; ++g) {
      if (random() % 2) {
        const int id = static_cast<int>(random() % 34) + 1;
        ok = add(id) && add(id) && add(id);
      } else {
        const int suit = static_cast<int>(random() % 3);
        // The middle tile has number 2 to 8, so both neighbours stay in the suit: suit 2 with
        // remainder 6 gives 18 + 6 + 2 = 26, the chow 25, 26, 27. Ids 28 to 34 appear only in
        // pairs and triplets.
        const int middle = suit * 9 + static_cast<int>(random() % 7) + 2;
        ok = add(middle - 1) && add(middle) && add(middle + 1);
      }
    }
    if (!ok) continue;
    std::shuffle(hand.begin(), hand.end(), random);
    hands.push_back(hand);
  }
  return hands;
}

void runCheck(benchmark::State& state, const std::vector<std::vector<int>>& hands) {
  mj::MjFenZu::getTable();
  std::vector<int> ids(14);
  std::size_t i = 0;
  std::size_t winning = 0;
  for (auto _ : state) {
    // The mask replaces a modulo and needs a power-of-two number of hands: with 4096, index 4096 &
    // 4095 is 0 again. Another size would leave some hands unused.
    const std::vector<int>& hand = hands[i++ & (hands.size() - 1)];
    // The buffer is refilled on each pass without allocating, and its 14 slots must be enough for
    // the hand.
    std::copy(hand.begin(), hand.end(), ids.begin());
    const bool wins = mj::MjFenZu::checkEnableWinWithCardIdList(ids);
    winning += wins;
    benchmark::DoNotOptimize(wins);
  }
  state.counters["winning"] =
      static_cast<double>(winning) / static_cast<double>(state.iterations());
}

void BM_CheckEnableWin_RandomHands(benchmark::State& state) {
  static const auto hands = randomHands(4096, 1);
  runCheck(state, hands);
}
BENCHMARK(BM_CheckEnableWin_RandomHands)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_CheckEnableWin_WinningHands(benchmark::State& state) {
  static const auto hands = winningHands(4096, 2);
  runCheck(state, hands);
}
BENCHMARK(BM_CheckEnableWin_WinningHands)->Repetitions(10)->ReportAggregatesOnly(true);

// The win test of every national-standard shape over tile counts, on winning hands.
void BM_AnyFormWin_WinningHands(benchmark::State& state) {
  // Same count and seed as the table check on winning hands, so the two timings are over identical
  // hands.
  static const auto hands = winningHands(4096, 2);
  std::size_t i = 0;
  std::size_t winning = 0;
  for (auto _ : state) {
    const std::vector<int>& hand = hands[i++ & (hands.size() - 1)];
    mj::MjWinTest::Counts counts{};
    // Turning ids into counts is part of the measured time.
    for (int id : hand) ++counts[static_cast<std::size_t>(id)];
    const bool wins = mj::MjWinTest::isAnyForm(counts);
    winning += wins;
    benchmark::DoNotOptimize(wins);
  }
  state.counters["winning"] = static_cast<double>(winning) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AnyFormWin_WinningHands)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_Decompose_WinningHands(benchmark::State& state) {
  static const auto hands = winningHands(4096, 3);
  mj::MjFenZu::getTable();
  std::vector<int> ids(14);
  std::size_t i = 0;
  for (auto _ : state) {
    const std::vector<int>& hand = hands[i++ & (hands.size() - 1)];
    std::copy(hand.begin(), hand.end(), ids.begin());
    benchmark::DoNotOptimize(mj::MjFenZu::getMatchSuitArrListWithCardIdList(ids));
  }
}
BENCHMARK(BM_Decompose_WinningHands);

}  // namespace
