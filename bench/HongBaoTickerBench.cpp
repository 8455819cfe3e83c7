// The withdraw tab's ticker at its fifty lines: one new gain drops the oldest and the list is
// redrawn, then a frame is drawn (target: under 3 ms per redraw).
#include <benchmark/benchmark.h>

#include <deque>
#include <string>

#include "platform/base/PlatformLog.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "services/ManagerRegistry.h"
#include "services/models/hongbao/HongBaoManager.h"
#include "services/utils/MsgManager.h"
#include "support/ResourcePaths.h"
#include "ui/views/hongbao/HongBaoRecordListNode.h"

namespace {

// The number runs through the name, amount and time, so no two records are alike: gain(3) has red
// 103 and time 1600000003.
pf::Table gain(int n) { return {{"nickname", "雀友" + std::to_string(n)}, {"red", 100 + n}, {"time", 1600000000 + n}}; }

void BM_TickerRedrawAtFiftyLines(benchmark::State& state) {
  // The empty sink discards log lines, so writing them adds nothing to the timing.
  pf::setPlatformLogSink([](pf::LogLevel, const std::string&) {});
  mj::loadMsgManager();
  testsupport::useSourceResources();
  auto& director = pf::Director::getInstance();
  auto scene = pf::Scene::create();
  director.runWithScene(scene);
  director.mainLoopStep(0);
  auto list = mj::NodeBase::create<mj::HongBaoRecordListNode>(pf::Size(mj::HongBaoRecordListNode::kWidth, 242));
  scene->addChild(list);
  std::deque<pf::Table> shown;
  int next = 0;
  // The counter ends at the record limit, and the timed loop carries on from there with new
  // numbers.
  for (; next < static_cast<int>(mj::HongBaoManager::kShownRecordLimit); ++next) shown.push_back(gain(next));
  list->reload(shown);
  // The first fill and its frame run before timing starts.
  director.mainLoopStep(1.0f / 60);
  for (auto _ : state) {
    // Adding one and dropping one keeps the length constant: from records 0 to 49, the first pass
    // leaves 1 to 50.
    shown.push_back(gain(next++));
    shown.pop_front();
    list->reload(shown);
    director.mainLoopStep(1.0f / 60);
  }
  scene->removeAllChildren();
  mj::resetManagerRegistry();
  pf::setPlatformLogSink(nullptr);
}
BENCHMARK(BM_TickerRedrawAtFiftyLines)->Unit(benchmark::kMillisecond);

}  // namespace
