// A ranked-match standings list of 1,000 places scrolled headless: every frame moves the list by a
// third of a row and draws the scene, so rows leave and enter and cells are refilled. The counters
// to watch: cells made (at most the rows in view + 2) and the worst frame (target below 2 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/base/PlatformLog.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/files/FileUtils.h"
#include "platform/render/ScreenCapture.h"
#include "services/ManagerRegistry.h"
#include "services/utils/MsgManager.h"
#include "ui/views/rankmatch/RankmatchRankTableView.h"
#include "support/SourceTree.h"

namespace {

double threadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Scores fall by one as ranks rise (99999 for rank 1, 99000 for rank 1000), so the rows arrive
// already in standings order, and uids run from 90001 without repeats.
std::vector<mj::RankmatchRankDataPtr> places(int count) {
  std::vector<mj::RankmatchRankDataPtr> rows;
  for (int rank = 1; rank <= count; ++rank) {
    rows.push_back(mj::RankmatchRankData::create({{"rank", rank}, {"value", 100000 - rank}, {"uid", 90000 + rank},
                                                  {"nickname", "玩家" + std::to_string(rank)}, {"sex", rank % 2},
                                                  {"lv", rank % 60}, {"city", "成都"}, {"vipLevel", rank % 4}}));
  }
  return rows;
}

void BM_RankList1000RowsScroll(benchmark::State& state) {
  pf::setPlatformLogSink([](pf::LogLevel, const std::string&) {});
  for (const char* folder : {"", "res/", "res/texture/", "res/image/"}) {
    pf::FileUtils::getInstance().addSearchPath(std::string(MJ_SOURCE_DIR + "/") + folder, true);
  }
  mj::loadMsgManager();
  auto& director = pf::Director::getInstance();
  auto scene = pf::Scene::create();
  director.runWithScene(scene);
  director.mainLoopStep(0);
  constexpr float kHeight = 440;
  auto list = mj::RankmatchRankTableView::create(pf::Size(648, kHeight));
  list->setRows(places(1000));
  list->setHasMore(false);
  list->setRankCount(1000);
  scene->addChild(list);
  list->reloadListView(false);
  director.mainLoopStep(1.0f / 60);
  pf::ScreenCapture::captureRunningScene();  // loads the fonts and pictures outside the measurement

  const float step = mj::RankTableView::kRowHeight / 3;
  // The offset at which the tops of the container and the view meet, negative once the content is
  // taller than the view: a 1000-high container gives 440 - 1000 = -560. Raising y towards 0
  // scrolls to the last places.
  const float lowest = kHeight - list->getTableView()->getInnerContainerSize().height;
  double worst = 0, worstCpu = 0;
  float y = lowest;
  for (auto _ : state) {
    y = std::min(0.f, y + step);
    // Reaching the end jumps back to the top, which would refill all the visible cells in one
    // frame. The 600 iterations cover 600 / 3 = 200 rows, so with 1,000 rows the jump stays out of
    // the worst-frame figures.
    if (y >= 0) y = lowest;
    const auto start = std::chrono::steady_clock::now();
    const double startCpu = threadMs();
    list->getTableView()->setInnerContainerPosition(pf::Vec2(0, y));
    director.mainLoopStep(1.0f / 60);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    worst = std::max(worst, took.count());
    worstCpu = std::max(worstCpu, threadMs() - startCpu);
  }
  // Rounded up because a partly shown row needs a cell too: 4.4 rows count as 5 and allow 7 cells.
  // The limit is only reported beside the real count; exceeding it doesn't fail the run.
  const int inView = static_cast<int>(std::ceil(kHeight / mj::RankTableView::kRowHeight));
  state.counters["cells_made"] = list->getMadeCellCount();
  state.counters["cells_allowed"] = inView + 2;
  state.counters["worst_frame_ms"] = worst;
  state.counters["worst_frame_cpu_ms"] = worstCpu;
  scene->removeAllChildren();
  mj::resetManagerRegistry();
  // Restored last, so that messages logged during the teardown are swallowed as well.
  pf::setPlatformLogSink(nullptr);
}
BENCHMARK(BM_RankList1000RowsScroll)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
