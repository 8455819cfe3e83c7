// Whole offline Sichuan rounds per second, for each of the three variants: a single-play round
// against three robots with the own seat on auto-play, from the void suits to the end.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/AppRulesHost.h"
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

void BM_SiChuanOfflineRound(benchmark::State& state) {
  static const bool hosted =
      (mj::AppRulesHost::bind(), pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/res/"), true);
  (void)hosted;
  mj::MjFenZu::getTable();
  const int gameType = static_cast<int>(state.range(0));
  std::uint32_t seed = 1;
  const std::string weakGameFile = (std::filesystem::temp_directory_path() / "mjbench-sichuan-seat.dat").string();
  for (auto _ : state) {
    pf::Director::reset();
    mj::resetMsgManager();
    mj::AiManager::reset();
    pf::setRandom(std::make_shared<pf::Random>(seed++));
    const auto result = mj::AiOfflineRound::play(weakGameFile, 3600, gameType, 1000000);
    if (!result.ended) {
      state.SkipWithError("a round did not end");
      break;
    }
  }
  mj::AiManager::reset();
  pf::setRandom(nullptr);
  state.counters["rounds/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SiChuanOfflineRound)
    ->Arg(mj::kSiChuanXueLiuGame)
    ->Arg(mj::kSiChuanFengKuangGame)
    ->Arg(mj::kSiChuanXueZhanGame)
    ->Unit(benchmark::kMillisecond);

}  // namespace
