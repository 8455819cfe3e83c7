// The card-friend operation list of 200 friends scrolled from the first row to the last, one step
// of the finger per frame: the rows of the first screen are reused all the way down.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>

#include "services/ManagerRegistry.h"
#include "services/models/private/CardFriendData.h"
#include "services/utils/MsgManager.h"
#include "ui/views/private/CardFriendOperationListView.h"
#include "platform/base/PlatformLog.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/files/FileUtils.h"
#include "support/SourceTree.h"

namespace {

// This thread's processor time, so a loaded machine's preemptions do not count as frame time.
double threadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

std::vector<mj::CardFriendDataPtr> friends(int count) {
  std::vector<mj::CardFriendDataPtr> list;
  for (int i = 0; i < count; ++i) {
    list.push_back(mj::CardFriendData::create(pf::Table{{"uid", 1000 + i},
                                                        {"online", i % 3 != 0},
                                                        {"status", i % 3},
                                                        {"nickname", "牌友" + std::to_string(i)},
                                                        {"vipLevel", i % 5},
                                                        {"sex", i % 2}}));
  }
  return list;
}

// One iteration scrolls the whole list down, 24 points a frame, each frame an engine step (the
// table's layout, the scheduler and the draw). Counters: the mean and worst frame in processor
// time (target below 1 ms) and the rows made after the first screen (target 0).
void BM_OperationList200FriendsScrolled(benchmark::State& state) {
  pf::setPlatformLogSink([](pf::LogLevel, const std::string&) {});  // the missing pictures
  pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/res/");
  mj::loadMsgManager();
  auto& director = pf::Director::getInstance();
  auto scene = pf::Scene::create();
  director.runWithScene(scene);
  director.mainLoopStep(0);
  auto list = mj::CardFriendOperationListView::create();
  list->setPosition(40, 60);
  scene->addChild(list);
  list->setDataSource(friends(200));
  list->reloadListView();
  director.mainLoopStep(1.0f / 60);
  const std::size_t firstScreen = list->getCellsMade();
  auto& table = *list->getTableView();
  const float top = table.getContentSize().height - table.getInnerContainerSize().height;

  double totalCpu = 0, worstCpu = 0, worstWall = 0;
  long frames = 0;
  for (auto _ : state) {
    for (float y = top; y <= 0; y += 24) {
      const auto start = std::chrono::steady_clock::now();
      const double startCpu = threadMs();
      table.setInnerContainerPosition(pf::Vec2(0, y));
      director.mainLoopStep(1.0f / 60);
      const double cpu = threadMs() - startCpu;
      const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
      totalCpu += cpu;
      worstCpu = std::max(worstCpu, cpu);
      worstWall = std::max(worstWall, wall.count());
      ++frames;
    }
    table.setInnerContainerPosition(pf::Vec2(0, top));
  }
  state.counters["mean_frame_cpu_ms"] = totalCpu / static_cast<double>(std::max(frames, 1L));
  state.counters["worst_frame_cpu_ms"] = worstCpu;
  state.counters["worst_frame_ms"] = worstWall;
  state.counters["frames_per_scroll"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["rows_first_screen"] = static_cast<double>(firstScreen);
  state.counters["rows_made_after_first_screen"] = static_cast<double>(list->getCellsMade() - firstScreen);
  scene->removeAllChildren();
  mj::resetManagerRegistry();
  pf::setPlatformLogSink(nullptr);
}
BENCHMARK(BM_OperationList200FriendsScrolled)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
