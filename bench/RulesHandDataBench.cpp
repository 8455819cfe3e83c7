/*
 * Times the hand records: whether a hand wins, which discards leave it ready, and what thirteen
 * tiles wait on. Generators with fixed seeds prepare the tile arrays once, outside the timed
 * loops. Each iteration then builds a new record from the next array and asks it one question, so
 * construction is part of every figure and no answer is carried over from an earlier record. The
 * win test uses the national-standard record, while the others use a local class with the special
 * hands switched on.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "rules/mahjongLogic/MjHandDataEx.h"
#include "rules/mjGuoBiao/GuoBiaoMjHandData.h"

namespace {

// Every special hand switched on, as the national-standard family has it.
class AllShapesHand : public mj::MjHandDataEx {
 public:
  void initConfig() override {
    setEnableAllChow(true);
    setEnableServerPair(true);
    setEnableThirteenOrphans(true);
    setEnableLesserHonorsAndKnitted(true);
  }
  // Returns the same class, so a hand made from this one keeps the switches set in initConfig.
  mj::MjHandDataExPtr newHandData(const mj::CardDataArr& cards) const override {
    return create<AllShapesHand>(cards);
  }
};

std::vector<mj::CardDataArr> randomHands(std::size_t count, unsigned seed) {
  std::vector<int> wall;
  for (int id = 1; id <= 34; ++id) wall.insert(wall.end(), 4, id);
  std::mt19937 random(seed);
  std::vector<mj::CardDataArr> hands;
  for (std::size_t i = 0; i < count; ++i) {
    std::shuffle(wall.begin(), wall.end(), random);
    hands.push_back(mj::CardData::createArr(std::vector<int>(wall.begin(), wall.begin() + 14)));
  }
  return hands;
}

// Four sets (pungs or chows of random suits) and a pair of a random kind.
std::vector<int> setsAndPair(std::mt19937& random) {
  const int pair = static_cast<int>(random() % 34) + 1;
  std::vector<int> ids = {pair, pair};
  for (int g = 0; g < 4; ++g) {
    const int suit = static_cast<int>(random() % 3);
    // Sets come from the three suits only, with a middle number of 2 to 8: suit 1 and remainder 0
    // give 9 + 0 + 2 = 11, so the chow 10, 11, 12 stays in its suit. Nothing here limits copies of
    // a kind; callers must run noKindOverFour on the result.
    const int middle = suit * 9 + static_cast<int>(random() % 7) + 2;
    if (random() % 3 == 0) {
      ids.insert(ids.end(), {middle, middle, middle});
    } else {
      ids.insert(ids.end(), {middle - 1, middle, middle + 1});
    }
  }
  return ids;
}

bool noKindOverFour(const std::vector<int>& ids) {
  std::array<int, 35> counts{};
  for (int id : ids) {
    // A pair of 5s plus a triplet of 5s fails at the fifth copy. Ids index the array directly, so
    // they must lie within 0 to 34.
    if (++counts[static_cast<std::size_t>(id)] > 4) return false;
  }
  return true;
}

// 14-tile hands one tile away from winning: a winning hand with one tile swapped for a random one.
std::vector<mj::CardDataArr> readyHands(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<mj::CardDataArr> hands;
  while (hands.size() < count) {
    std::vector<int> ids = setsAndPair(random);
    // The random tile may equal the one it replaces, so the hand can remain a complete win. Only
    // the ready-discard test below decides whether it is kept.
    ids[random() % ids.size()] = static_cast<int>(random() % 34) + 1;
    const bool ok = noKindOverFour(ids);
    auto tiles = mj::CardData::createArr(ids);
    // The count check comes first, which spares impossible hands the much heavier analysis.
    if (ok && !mj::MjHandDataEx::create<AllShapesHand>(tiles)->getTingDict().empty()) {
      hands.push_back(tiles);
    }
  }
  return hands;
}

// Winning 14-tile hands: four sets and a pair of random kinds, no kind over four tiles.
std::vector<mj::CardDataArr> winningHands(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<mj::CardDataArr> hands;
  while (hands.size() < count) {
    std::vector<int> ids = setsAndPair(random);
    const bool ok = noKindOverFour(ids);
    // Shuffling before the check draws random numbers for rejected hands too. Moving it behind the
    // check would change which hands a seed produces.
    std::shuffle(ids.begin(), ids.end(), random);
    if (ok) hands.push_back(mj::CardData::createArr(ids));
  }
  return hands;
}

// What the robots and the table ask of a hand after a draw or on a discard: can it win.
void BM_EnableWin_WinningHands(benchmark::State& state) {
  mj::MjFenZu::getTable();
  static const auto hands = winningHands(1024, 7);
  std::size_t i = 0;
  std::size_t winning = 0;
  for (auto _ : state) {
    auto record = mj::MjHandDataEx::create<mj::GuoBiaoMjHandData>(hands[i++ & (hands.size() - 1)]);
    winning += record->getEnableWin();
    benchmark::DoNotOptimize(record);
  }
  state.counters["winning"] = static_cast<double>(winning) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EnableWin_WinningHands)->Repetitions(10)->ReportAggregatesOnly(true);

void runTing(benchmark::State& state, const std::vector<mj::CardDataArr>& hands) {
  std::size_t i = 0;
  std::size_t entries = 0;
  for (auto _ : state) {
    auto record = mj::MjHandDataEx::create<AllShapesHand>(hands[i++ & (hands.size() - 1)]);
    // Sums the ready discards per hand; the counter reports their average, with hands that have
    // none counted as 0.
    entries += record->getTingDict().size();
    benchmark::DoNotOptimize(record);
  }
  state.counters["discards"] =
      static_cast<double>(entries) / static_cast<double>(state.iterations());
}

void BM_TingDict_ReadyHands(benchmark::State& state) {
  mj::MjFenZu::getTable();
  static const auto hands = readyHands(1024, 4);
  runTing(state, hands);
}
BENCHMARK(BM_TingDict_ReadyHands)->Unit(benchmark::kMicrosecond);

void BM_TingDict_RandomHands(benchmark::State& state) {
  mj::MjFenZu::getTable();
  // These hands aren't filtered for readiness, so this also measures the cost of finding no ready
  // discard.
  static const auto hands = randomHands(1024, 5);
  runTing(state, hands);
}
BENCHMARK(BM_TingDict_RandomHands)->Unit(benchmark::kMicrosecond);

void BM_Waits_ThirteenTiles(benchmark::State& state) {
  mj::MjFenZu::getTable();
  static const auto hands = [] {
    std::vector<mj::CardDataArr> thirteen;
    for (mj::CardDataArr hand : readyHands(1024, 6)) {
      // Works on a copy of the hand. readyHands keeps the sets in order, so the tile dropped is
      // normally the third of the last set: 4, 5, 6 becomes 4, 5. The swapped tile is still in the
      // hand in most cases, so the thirteen left need not wait on anything.
      hand.pop_back();
      thirteen.push_back(hand);
    }
    return thirteen;
  }();
  std::size_t i = 0;
  for (auto _ : state) {
    auto record = mj::MjHandDataEx::create<AllShapesHand>(hands[i++ & (hands.size() - 1)]);
    benchmark::DoNotOptimize(record->getEnableWinArr());
  }
}
BENCHMARK(BM_Waits_ThirteenTiles);

}  // namespace
