// Speed of Sichuan scoring: the price of every wait of a ready one-suit hand (what the table shows
// beside each waiting tile), each priced as a discard win.
#include <benchmark/benchmark.h>

#include "../tests/rules/mahjongLogic/ScoringRound.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjCardId.h"
#include "rules/mahjongLogic/MjFenZu.h"
#include "rules/mjSiChuan/SiChuanMjData.h"
#include "rules/mjSiChuan/SiChuanMjHandData.h"

namespace {

using namespace mj;
using namespace mj::scoringtest;

// 1112345678999 of characters waits on every character.
void BM_SiChuanPriceEveryWait(benchmark::State& state) {
  TestRound round;
  const char* hand = "1w 1w 1w 2w 3w 4w 5w 6w 7w 8w 9w 9w 9w";
  TestPlayerCards& seat = round.seat(2, hand);
  seat.lack = kTongType;
  seat.outCount = 2;
  round.last(MjAction::kDiscard, 3, "5w");
  MjFenZu::getTable();
  const CardDataArr waits = SiChuanMjHandData::createWithLack(tiles(hand), kTongType)->getEnableWinArr();
  if (waits.size() != 9) {
    state.SkipWithError("the hand does not wait on nine tiles");
    return;
  }
  for (auto _ : state) {
    int total = 0;
    for (const CardDataPtr& wait : waits) {
      auto data = MjData::createWithSeatData<SiChuanMjData>(&round, 2, -1, wait, MjAction::kChowWin);
      total += data ? data->getAllPoint() : 0;
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_SiChuanPriceEveryWait)->Unit(benchmark::kMicrosecond);

}  // namespace
