// The kit's grid filling in: 300 counted item icons, one created per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "services/ManagerRegistry.h"
#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/ItemNode.h"
#include "services/utils/MsgManager.h"
#include "platform/base/PlatformLog.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"

namespace {

// This thread's processor time, so a loaded machine's preemptions do not count as frame time.
double threadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct IconCells : mj::GridViewDelegate {
  pf::NodePtr gridCellAtIndex(mj::GridViewLayer&, int index) override {
    auto icon = std::make_shared<mj::ItemNode>(pf::Table{{"needCount", true}});
    icon->resetData(mj::ItemData::create({{"id", index}, {"count", 1000 * index + 7}}));
    return icon;
  }
};

// One iteration is a whole build (a reload and the frames until the last cell exists); the worst
// frame of all builds is the counter to watch (target below 1 ms). A first build outside the
// measurement loads the font face and the placeholder pictures.
void BM_Grid300CellsOnePerFrame(benchmark::State& state) {
  pf::setPlatformLogSink([](pf::LogLevel, const std::string&) {});  // the missing frame picture
  mj::loadMsgManager();
  auto& director = pf::Director::getInstance();
  auto scene = pf::Scene::create();
  director.runWithScene(scene);
  director.mainLoopStep(0);
  auto cells = std::make_shared<IconCells>();
  auto grid = std::make_shared<mj::GridViewLayer>();
  grid->setTarget(cells);
  grid->setContentSize(pf::Size(700, 560));
  grid->setCellNumber(300);
  grid->setColumn(5);
  grid->setCellSize(pf::Size(120, 120));
  grid->setCellPaddingSize(pf::Size(20, 20));
  scene->addChild(grid);

  grid->reloadView();
  while (grid->isBuilding()) director.mainLoopStep(1.0f / 60);

  double worst = 0, worstCpu = 0;
  long frames = 0;
  for (auto _ : state) {
    grid->reloadView();
    while (grid->isBuilding()) {
      const auto start = std::chrono::steady_clock::now();
      const double startCpu = threadMs();
      director.mainLoopStep(1.0f / 60);
      const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
      worst = std::max(worst, took.count());
      worstCpu = std::max(worstCpu, threadMs() - startCpu);
      ++frames;
    }
  }
  state.counters["worst_frame_ms"] = worst;
  state.counters["worst_frame_cpu_ms"] = worstCpu;
  state.counters["frames_per_build"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  scene->removeAllChildren();
  mj::resetManagerRegistry();
  pf::setPlatformLogSink(nullptr);
}
BENCHMARK(BM_Grid300CellsOnePerFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
