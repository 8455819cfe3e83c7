// Speed of national-standard scoring: one win over a hand of four decompositions, and the price
// of every wait of a ready fourteen-tile hand (what the table shows beside each ready discard).
#include <benchmark/benchmark.h>

#include "../tests/rules/mahjongLogic/RulesSearchPaths.h"
#include "../tests/rules/mahjongLogic/ScoringRound.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjFenZu.h"
#include "rules/mjGuoBiao/GuoBiaoMjData.h"
#include "rules/mjGuoBiao/GuoBiaoMjHandData.h"

namespace {

using namespace mj;
using namespace mj::scoringtest;

// The scoring table is read from the source tree's resources, once.
void useScoringTable() {
  static const bool once = (mj::testing::RulesSearchPaths::useSourceResources(), true);
  (void)once;
}

// 1122334455667 of characters and a claimed 7: seven pairs and three standard readings.
void BM_ScoreFourDecompositions(benchmark::State& state) {
  TestRound round;
  round.seat(2, "1w 1w 2w 2w 3w 3w 4w 4w 5w 5w 6w 6w 7w").outCount = 2;
  round.last(MjAction::kDiscard, 3, "7w");
  const CardDataPtr win = tile("7w");
  useScoringTable();
  MjFenZu::getTable();
  if (MjHandDataEx::create<GuoBiaoMjHandData>(tiles("1w 1w 2w 2w 3w 3w 4w 4w 5w 5w 6w 6w 7w 7w"))->getAllGroup().size() != 4) {
    state.SkipWithError("the hand does not have four decompositions");
    return;
  }
  for (auto _ : state) {
    auto data = MjData::createWithSeatData<GuoBiaoMjData>(&round, 2, 3, win, MjAction::kChowWin);
    benchmark::DoNotOptimize(data->getAllPoint());
  }
}
BENCHMARK(BM_ScoreFourDecompositions)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// One claimed win: the seat's hand and melds, the winning tile from seat 3's discard.
void scoreClaimedWin(benchmark::State& state, const char* hand, const char* melds, const char* win) {
  TestRound round;
  round.seat(2, hand, melds).outCount = 2;
  round.last(MjAction::kDiscard, 3, win);
  const CardDataPtr winTile = tile(win);
  useScoringTable();
  MjFenZu::getTable();
  auto first = MjData::createWithSeatData<GuoBiaoMjData>(&round, 2, 3, winTile, MjAction::kChowWin);
  if (!first || first->getAllPoint() <= 0) {
    state.SkipWithError("the hand does not win");
    return;
  }
  for (auto _ : state) {
    auto data = MjData::createWithSeatData<GuoBiaoMjData>(&round, 2, 3, winTile, MjAction::kChowWin);
    benchmark::DoNotOptimize(data->getAllPoint());
  }
}

// Three melds: a chow, two kes of an honour and a terminal; a chow and a single wait in hand.
void BM_ScoreHandWithMelds(benchmark::State& state) { scoreClaimedWin(state, "1t 2t 3t 5t", "c4s pN p1w", "5t"); }
BENCHMARK(BM_ScoreHandWithMelds)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// Seven pairs with no standard reading.
void BM_ScoreSevenPairs(benchmark::State& state) {
  scoreClaimedWin(state, "1w 1w 5s 5s 9t 9t E E Z Z 3w 3w 4w", "", "4w");
}
BENCHMARK(BM_ScoreSevenPairs)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// Thirteen orphans, scored once with no groups.
void BM_ScoreThirteenOrphans(benchmark::State& state) {
  scoreClaimedWin(state, "1w 9w 1s 9s 1t 9t E S W N Z F B", "", "E");
}
BENCHMARK(BM_ScoreThirteenOrphans)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// Honours and knitted tiles: eight knitted tiles of the three suits and six honours.
void BM_ScoreHonorsAndKnitted(benchmark::State& state) {
  scoreClaimedWin(state, "1w 4w 7w 2s 5s 8s 3t 9t E S W N Z", "", "F");
}
BENCHMARK(BM_ScoreHonorsAndKnitted)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// Nine gates of characters, completed by the five.
void BM_ScoreNineGates(benchmark::State& state) {
  scoreClaimedWin(state, "1w 1w 1w 2w 3w 4w 5w 6w 7w 8w 9w 9w 9w", "", "5w");
}
BENCHMARK(BM_ScoreNineGates)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// Every ready discard of a fourteen-tile hand and every tile it then waits on, each priced as a
// win on a discard nobody has made (source -1).
void BM_PriceEveryWaitOfAReadyHand(benchmark::State& state) {
  const CardDataArr hand = tiles("1w 1w 1w 2w 3w 4w 5w 6w 7w 8w 9w 9w 9w 5t");
  useScoringTable();
  MjFenZu::getTable();
  std::size_t prices = 0;
  for (auto _ : state) {
    auto analysis = MjHandDataEx::create<GuoBiaoMjHandData>(hand);
    int total = 0;
    prices = 0;
    for (const auto& [discard, waits] : analysis->getTingDict()) {
      TestRound round;
      CardDataArr left = hand;
      left.erase(std::find_if(left.begin(), left.end(), [&](const CardDataPtr& t) { return t->getId() == discard; }));
      round.seat(2, "").hand = left;
      round.last(MjAction::kDiscard, 2, "");
      for (const auto& wait : waits) {
        auto data = MjData::createWithSeatData<GuoBiaoMjData>(&round, 2, -1, wait, MjAction::kChowWin);
        total += data ? data->getAllPoint() : 0;
        ++prices;
      }
    }
    benchmark::DoNotOptimize(total);
  }
  state.counters["prices"] = static_cast<double>(prices);
}
BENCHMARK(BM_PriceEveryWaitOfAReadyHand)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
