// One count tick of the arena settlement: four arena rows (title, gold label, one with the
// cleared-out stamp) counting their gold changes on the running scene, one 1/30 s frame each
// iteration (the scheduler's step, the four jittered counts and their labels rebuilt). The aim is
// under 0.5 ms a tick.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "table/seat/SeatLocalSettlePlayerData.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/game/arena/ArenaSettleCell.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"

#include "support/BenchSceneWorld.h"

namespace {

constexpr float kTick = 1.0f / 30;

struct FourArenaRows {
  testsupport::BenchSceneWorld world{{"", "res/", "res/texture/"}, 5};
  pf::ScenePtr scene = pf::Scene::create();
  std::vector<std::shared_ptr<mj::ArenaSettleCell>> cells;

  FourArenaRows() {
    for (const char* atlas : {"texture/fonts_yellow.plist", "texture/fonts_blue.plist", "texture/table_settle.plist"})
      mj::KitAtlas::addPlist(atlas);
    pf::Director::getInstance().runWithScene(scene);
    // The longest counts: 999亿9千万 up and down, and two eight-digit losses, one cleared out.
    const std::array<long long, 4> changes = {99999999999LL, -99999999999LL, -12345678LL, -87654321LL};
    for (std::size_t i = 0; i < changes.size(); ++i) {
      auto row = mj::SeatLocalSettlePlayerData::create(pf::Table{{"uid", static_cast<int>(i) + 1},
                                                                 {"deltaGold", changes[i]},
                                                                 {"winStatus", changes[i] > 0 ? 1 : -1},
                                                                 {"arenaLv", static_cast<int>(i) + 1},
                                                                 {"beClear", i == 3}});
      auto cell = mj::SettleCell::create<mj::ArenaSettleCell>(row, static_cast<int>(i) + 1);
      cell->setPosition(140 + 280 * static_cast<float>(i), 320);
      scene->addChild(cell);
      cells.push_back(cell);
    }
    pf::Director::getInstance().mainLoopStep(0);
  }
  ~FourArenaRows() {
    cells.clear();
    scene.reset();
  }
  void restartIfDone() {
    for (const auto& cell : cells) {
      if (!cell->getIsCounting()) cell->playGoldAnim();
    }
  }
};

void BM_ArenaSettleCountTickFourRows(benchmark::State& state) {
  FourArenaRows rows;
  for (auto _ : state) {
    state.PauseTiming();
    rows.restartIfDone();
    state.ResumeTiming();
    pf::Director::getInstance().mainLoopStep(kTick);
  }
}
BENCHMARK(BM_ArenaSettleCountTickFourRows)->Unit(benchmark::kMicrosecond);

}  // namespace
