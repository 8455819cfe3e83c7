// The ranked match's biggest answer burst after a login: a model list of 10 models and their round
// lists of 30 rounds each, turned into records with their timestamps, statuses and the player's own
// rows (target: under 1 ms for the whole burst). Every timestamp and address is computed once per
// record: the run fails when the conversions counted exceed two per round and total.
#include <benchmark/benchmark.h>

#include <string>

#include "services/ManagerRegistry.h"
#include "services/models/rank/RankUtils.h"
#include "services/models/rankmatch/RankmatchManager.h"
#include "services/utils/MsgManager.h"
#include "platform/engine/Director.h"
#include "support/ResourcePaths.h"

namespace {

constexpr int kModels = 10;
constexpr int kRounds = 30;

pf::Table modelList() {
  pf::Table list = pf::Table::array();
  for (int m = 0; m < kModels; ++m) {
    list.push_back({{"id", 100 + m}, {"seq", m % 3}, {"title", "赛" + std::to_string(m)}, {"hallIds", {201 + m % 6}},
                    {"config", "m" + std::to_string(m)}});
  }
  return list;
}

pf::Table roundList(int model) {
  pf::Table list = pf::Table::array();
  for (int r = 0; r < kRounds; ++r) {
    const int hour = 8 + r % 12;
    list.push_back({{"id", model * 100 + r}, {"date", "2018-06-" + std::to_string(10 + r % 18)},
                    {"startTime", std::to_string(hour) + ":00"}, {"endTime", std::to_string(hour + 1) + ":30"},
                    {"title", "第" + std::to_string(r + 1) + "轮"}, {"valueFormat", "积分%s"}, {"config", "r"},
                    {"rank", r}, {"value", r * 10}});
  }
  return pf::Table{{"list", list}, {"total", {{"id", model * 100 + 99}, {"title", "总榜"}}}};
}

void BM_RankmatchModelAndRoundListBurst(benchmark::State& state) {
  mj::loadMsgManager();
  pf::Director::reset();
  mj::resetManagerRegistry();
  testsupport::useSourceResources();  // the hall table decides which models are kept
  auto matches = mj::gMgr().getRankmatchManager();
  const pf::Table models = modelList();
  std::vector<pf::Table> rounds;
  for (int m = 0; m < kModels; ++m) rounds.push_back(roundList(100 + m));
  std::size_t perBurst = 0;
  for (auto _ : state) {
    const std::size_t before = mj::RankUtils::conversionCount();
    matches->applyModelList(1, models);
    for (int m = 0; m < kModels; ++m) matches->applyRoundList(100 + m, rounds[static_cast<std::size_t>(m)]);
    for (int m = 0; m < kModels; ++m) {
      for (const auto& round : *matches->getRoundDataArrWithModelId(100 + m)) benchmark::DoNotOptimize(round->getStatus());
    }
    perBurst = mj::RankUtils::conversionCount() - before;
  }
  if (perBurst > static_cast<std::size_t>(kModels * (kRounds + 1) * 2)) state.SkipWithError("timestamps converted more than once");
  state.counters["conversions"] = static_cast<double>(perBurst);
  mj::resetManagerRegistry();
}
BENCHMARK(BM_RankmatchModelAndRoundListBurst)->Unit(benchmark::kMicrosecond);

}  // namespace
