// One count tick of the private settlement: four private cards counting their gold changes on the
// running scene, one 1/30 s frame each iteration (the scheduler's step, the four jittered counts
// and their labels rebuilt). The aim is well under 0.5 ms a tick.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "services/ManagerRegistry.h"
#include "table/seat/SeatLocalSettlePlayerData.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/private/table/PrivateSettleCell.h"
#include "platform/base/PlatformLog.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/files/FileUtils.h"

#include "support/BenchSceneWorld.h"

namespace {

constexpr float kTick = 1.0f / 30;

struct FourCards {
  testsupport::BenchSceneWorld world{{"", "res/", "res/texture/"}, 5};
  pf::ScenePtr scene = pf::Scene::create();
  std::vector<std::shared_ptr<mj::PrivateSettleCell>> cells;

  FourCards() {
    for (const char* atlas : {"texture/fonts_yellow.plist", "texture/fonts_blue.plist", "texture/table_settle.plist"})
      mj::KitAtlas::addPlist(atlas);
    pf::Director::getInstance().runWithScene(scene);
    // The longest counts a friend room sees: large changes up and down that sum to zero.
    const std::array<long long, 4> changes = {99999999LL, -33333333LL, -33333333LL, -33333333LL};
    for (std::size_t i = 0; i < changes.size(); ++i) {
      auto row = mj::SeatLocalSettlePlayerData::create(
          pf::Table{{"uid", static_cast<int>(i) + 1}, {"deltaGold", changes[i]}, {"winStatus", changes[i] > 0 ? 1 : -1}});
      row->setDeltaHeart(-2);
      auto cell = mj::SettleCell::create<mj::PrivateSettleCell>(row, static_cast<int>(i) + 1);
      cell->setPosition(140 + 280 * static_cast<float>(i), 320);
      scene->addChild(cell);
      cells.push_back(cell);
    }
    pf::Director::getInstance().mainLoopStep(0);
  }
  ~FourCards() {
    cells.clear();
    scene.reset();
  }
  void restartIfDone() {
    for (const auto& cell : cells) {
      if (!cell->getIsCounting()) cell->playGoldAnim();
    }
  }
};

void BM_PrivateSettleCountTickFourCells(benchmark::State& state) {
  FourCards cards;
  for (auto _ : state) {
    state.PauseTiming();
    cards.restartIfDone();
    state.ResumeTiming();
    pf::Director::getInstance().mainLoopStep(kTick);
  }
}
BENCHMARK(BM_PrivateSettleCountTickFourCells)->Unit(benchmark::kMicrosecond);

}  // namespace
