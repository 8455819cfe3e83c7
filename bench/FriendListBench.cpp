// The friends window's list of 200 friends: scrolled from the first row to the last, one finger
// step per frame, the rows of the first screen are reused all the way down; and an unread change
// refills only the rows in view, in place.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/models/friend/FriendManager.h"
#include "services/utils/MsgManager.h"
#include "ui/views/friend/FriendListView.h"
#include "platform/base/PlatformLog.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/files/FileUtils.h"
#include "support/SourceTree.h"

namespace {

// This thread's processor time, so a loaded machine's preemptions do not count.
double threadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

std::vector<mj::FriendDataPtr> friends(int count) {
  std::vector<mj::FriendDataPtr> list;
  for (int i = 0; i < count; ++i) {
    list.push_back(mj::FriendData::create(pf::Table{{"uid", 4000000 + i}, {"online", i % 3 != 0}, {"status", i % 3},
                                                    {"nickname", "好友" + std::to_string(i)}, {"vipLevel", i % 5},
                                                    {"intimacy", i % 7}, {"sex", i % 2}}));
  }
  return list;
}

struct World {
  World() {
    pf::setPlatformLogSink([](pf::LogLevel, const std::string&) {});
    pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/res/");
    mj::loadMsgManager();
    scene = pf::Scene::create();
    pf::Director::getInstance().runWithScene(scene);
    pf::Director::getInstance().mainLoopStep(0);
    auto manager = mj::gMgr().getFriendManager();
    manager->setFriendDataList(friends(200));
    list = std::make_shared<mj::FriendListView>();
    scene->addChild(list);
    list->showView(&manager->friendDataList(), 0);
    pf::Director::getInstance().mainLoopStep(1.0f / 60);
  }
  ~World() {
    scene->removeAllChildren();
    mj::resetManagerRegistry();
    pf::setPlatformLogSink(nullptr);
  }
  pf::ScenePtr scene;
  std::shared_ptr<mj::FriendListView> list;
};

// Counters: the mean and worst frame in processor time and the rows made after the warm-up
// (target 0).
void BM_FriendList200Scrolled(benchmark::State& state) {
  World world;
  auto& table = *world.list->getTableView();
  const float top = table.getContentSize().height - table.getInnerContainerSize().height;
  // Warm-up: one step down, where a row more than the first screen's shows partly.
  table.setInnerContainerPosition(pf::Vec2(0, top + 24));
  pf::Director::getInstance().mainLoopStep(1.0f / 60);
  const int firstScreen = world.list->getCreatedCells();
  double total = 0, worst = 0;
  long frames = 0;
  for (auto _ : state) {
    for (float y = top; y <= 0; y += 24) {
      const double start = threadMs();
      table.setInnerContainerPosition(pf::Vec2(0, y));
      pf::Director::getInstance().mainLoopStep(1.0f / 60);
      const double cpu = threadMs() - start;
      total += cpu;
      worst = std::max(worst, cpu);
      ++frames;
    }
    table.setInnerContainerPosition(pf::Vec2(0, top));
  }
  state.counters["mean_frame_cpu_ms"] = total / static_cast<double>(std::max(frames, 1L));
  state.counters["worst_frame_cpu_ms"] = worst;
  state.counters["rows_first_screen"] = firstScreen;
  state.counters["rows_made_after_warm_up"] = world.list->getCreatedCells() - firstScreen;
}
BENCHMARK(BM_FriendList200Scrolled)->Unit(benchmark::kMillisecond)->Iterations(5);

// One unread change as the manager announces it: the rows in view redraw their red points and the
// scroll position stays (target below 1 ms).
void BM_FriendListUnreadRefill(benchmark::State& state) {
  World world;
  auto manager = mj::gMgr().getFriendManager();
  auto& table = *world.list->getTableView();
  table.setInnerContainerPosition(pf::Vec2(0, -2000));
  int unread = 0;
  for (auto _ : state) {
    manager->setUnreadFriendMessageNumByUid(4000000 + 20, ++unread % 9);
    world.list->reloadListView(true);
  }
  state.counters["rows_made"] = world.list->getCreatedCells();
}
BENCHMARK(BM_FriendListUnreadRefill)->Unit(benchmark::kMicrosecond);

}  // namespace
