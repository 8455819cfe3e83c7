// One controlled draw at a four-seat table: every remaining tile ranked for the drawer against
// the three other hands, then a tile taken from the drawer's level band.
#include <benchmark/benchmark.h>

#include "app/AppRulesHost.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatVariantRegistry.h"
#include "table/ai/AiData.h"
#include "table/ai/AiKParamsManager.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "platform/files/FileUtils.h"
#include "support/SourceTree.h"

namespace {

// Builds the table as the nested data createSeatData takes. Four hands of 13 tiles are in play,
// and players, cards and hands share one index, so uids and hands must stay equally long.
pf::Table drawTable() {
  // The first uid is the own seat; the benchmark looks up its hand by this same number, so change
  // both together. That hand has runs 1 to 9 and the pair 34, so 24, 25 needs 23 or 26; the last
  // robot already holds two of each.
  const std::vector<int> uids = {1000001, 11, 12, 13};
  // The own seat waits on two tiles; the robots hold loose hands.
  const std::vector<std::vector<int>> hands = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 24, 25, 34, 34},
                                               {19, 19, 27, 14, 15, 16, 17, 28, 28, 29, 29, 30, 30},
                                               {10, 10, 18, 18, 20, 21, 22, 32, 32, 33, 33, 31, 31},
                                               {23, 23, 11, 12, 13, 26, 26, 11, 12, 13, 28, 29, 30}};
  pf::Table players = pf::Table::array();
  pf::Table cards = pf::Table::array();
  for (std::size_t i = 0; i < uids.size(); ++i) {
    // Index 0 is the player, the other three are robots.
    const bool robot = i > 0;
    players.push_back({{"uid", uids[i]}, {"isRobot", robot}, {"online", true}});
    cards.push_back({{"uid", uids[i]}, {"isRobot", robot}, {"ready", true}, {"handList", hands[i]}});
  }
  pf::Table last = {{"uid", 13}, {"action", mj::MjAction::kDiscard}, {"cards", {31}},
                    {"nextUids", {1000001, 11, 12}}, {"number", 10}};
  return {{"bid", 11},          {"status", 2},          {"gameId", 99}, {"room", {{"hall", 202}, {"room", 1}}},
          {"players", players}, {"playerCards", cards}, {"lastAction", last}};
}

void BM_ControlledDraw(benchmark::State& state) {
  // The library may call this function several times while settling the iteration count; the
  // static's comma expression binds the rules and adds the search path on the first call only.
  static const bool hosted =
      (mj::AppRulesHost::bind(), pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/res/"), true);
  (void)hosted;
  auto round = mj::SeatVariantRegistry::createSeatData(mj::kGuoBiaoDaZhongGame, drawTable());
  auto hand = round->getPlayerCardsDataWithUid(1000001);
  mj::AiDataPtr ai = mj::AiData::create(mj::KParamsData::create(pf::Table{{"bestDrawWeight", 1}}));
  // The round and hand are built once outside the loop, so their set-up is not timed.
  for (auto _ : state) benchmark::DoNotOptimize(ai->getDrawCardData(*round, *hand));
  state.counters["unseen"] = static_cast<double>(round->getRemainCount());
}
BENCHMARK(BM_ControlledDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
