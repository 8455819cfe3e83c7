// Whole offline rounds per second: a single-play round against three robots with the own seat on
// auto-play, dealt, decided and applied on the scheduler's clock, which is advanced without waiting.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/AppRulesHost.h"
#include "table/seat/SeatData.h"
#include "table/ai/AiManager.h"
#include "table/ai/AiOfflineRound.h"
#include "rules/mahjongLogic/MjFenZu.h"
#include "services/utils/MsgManager.h"
#include "platform/base/Random.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "support/SourceTree.h"

namespace {

void BM_OfflineRound(benchmark::State& state) {
  // The rules engine reads its scoring table through the app, along the search paths.
  static const bool hosted =
      (mj::AppRulesHost::bind(), pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/res/"), true);
  (void)hosted;
  mj::MjFenZu::getTable();
  std::uint32_t seed = 1;
  long long actions = 0;
  // A single-play round stores no weak game; the seat driver is still given a file of its own.
  const std::string weakGameFile = (std::filesystem::temp_directory_path() / "mjbench-robot-seat.dat").string();
  for (auto _ : state) {
    pf::Director::reset();
    mj::resetMsgManager();
    mj::AiManager::reset();
    pf::setRandom(std::make_shared<pf::Random>(seed++));
    const auto result = mj::AiOfflineRound::play(weakGameFile);
    if (!result.ended) {
      state.SkipWithError("a round did not end");
      break;
    }
    actions += result.round->getLastActionData()->getNumber();
  }
  mj::AiManager::reset();
  pf::setRandom(nullptr);
  state.counters["rounds/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["actions/round"] =
      static_cast<double>(actions) / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}
BENCHMARK(BM_OfflineRound)->Unit(benchmark::kMillisecond);

}  // namespace
