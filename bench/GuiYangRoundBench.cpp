// Whole offline Guiyang rounds per second: a single-play round (hall 105) against three robots
// with the own seat on auto-play, from the deal to the settlement, won or drawn out.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/AppRulesHost.h"
#include "services/configs/IdConfig.h"
#include "table/seat/SeatData.h"
#include "table/ai/AiManager.h"
#include "table/ai/AiOfflineRound.h"
#include "rules/mahjongLogic/MjFenZu.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "services/utils/MsgManager.h"
#include "platform/base/Random.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "support/SourceTree.h"

namespace {

// Plays one full round per iteration with a fresh seed, so the reported time is a mean over
// differing rounds, and the counters turn the totals into a rate and a share of draws.
void BM_GuiYangOfflineRound(benchmark::State& state) {
  // The library may call this function several times with growing iteration counts; the static
  // initialiser binds the host and adds the search path only on the first call.
  static const bool hosted =
      (mj::AppRulesHost::bind(), pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/res/"), true);
  (void)hosted;
  mj::MjFenZu::getTable();
  // Seeds restart at 1 on each call, so iteration n is dealt from seed n.
  std::uint32_t seed = 1;
  long long drawn = 0;
  const std::string weakGameFile = (std::filesystem::temp_directory_path() / "mjbench-guiyang-seat.dat").string();
  for (auto _ : state) {
    // Director, messages and AI state are reset before each round so that none starts from the
    // last one's leftovers; this cost is timed too.
    pf::Director::reset();
    mj::resetMsgManager();
    mj::AiManager::reset();
    pf::setRandom(std::make_shared<pf::Random>(seed++));
    const auto result =
        mj::AiOfflineRound::play(weakGameFile, 3600, mj::kGuiYangZhuoJiGame, 1000000, mj::kGuiYangZhuoJiSingleHall);
    if (!result.ended) {
      state.SkipWithError("a round did not end");
      break;
    }
    drawn += result.round->getLastActionData()->isWinAction() ? 0 : 1;
  }
  mj::AiManager::reset();
  pf::setRandom(nullptr);
  state.counters["rounds/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // The floor of 1 avoids dividing by zero; 3 draws in 20 rounds give 0.15.
  state.counters["drawn share"] =
      static_cast<double>(drawn) / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}
BENCHMARK(BM_GuiYangOfflineRound)->Unit(benchmark::kMillisecond);

}  // namespace
