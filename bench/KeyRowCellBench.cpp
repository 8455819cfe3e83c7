// The override editor's grid builds one key-row cell a frame: building one cell is the frame's
// work (target below 1 ms). The override rows mix switches and edit boxes, the deal rows pickers.
#include <benchmark/benchmark.h>

#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "services/ManagerRegistry.h"
#include "services/utils/MsgManager.h"
#include "support/BenchSceneWorld.h"
#include "devtools/TestConfigLayer.h"
#include "devtools/TestDealCardVKDataValue.h"

namespace {

template <class Make>
void buildCells(benchmark::State& state, Make make) {
  testsupport::BenchSceneWorld world({"res/"}, 7);
  mj::loadMsgManager();
  auto& director = pf::Director::getInstance();
  auto scene = pf::Scene::create();
  director.runWithScene(scene);
  director.mainLoopStep(0);
  auto editor = make();
  scene->addChild(editor);
  const int count = static_cast<int>(editor->getConfigKeys().size());
  int index = 0;
  for (auto _ : state) {
    index = index % count + 1;
    benchmark::DoNotOptimize(editor->gridCellAtIndex(*editor->getGridView(), index));
  }
  editor->removeFromParent();
}

void BM_OverrideRowCell(benchmark::State& state) { buildCells(state, [] { return mj::TestConfigLayer::create(); }); }
void BM_DealRowCell(benchmark::State& state) {
  buildCells(state, [] { return mj::TestDealCardVKDataValue::create(); });
}

}  // namespace

BENCHMARK(BM_OverrideRowCell)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DealRowCell)->Unit(benchmark::kMicrosecond);
