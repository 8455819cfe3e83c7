#include <benchmark/benchmark.h>

#include "platform/engine/ActionEase.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// A running scene with `count` nodes, each with a looping move, a looping eased turn and a
// repeating node timer, the way busy table screens animate tiles.
pf::ScenePtr busyScene(int count) {
  pf::Director::reset();
  auto scene = pf::Scene::create();
  pf::Director::getInstance().runWithScene(scene);
  for (int i = 0; i < count; ++i) {
    auto node = pf::Node::create();
    node->setPosition(static_cast<float>(i % 100) * 10, static_cast<float>(i / 100) * 6);
    scene->addChild(node, i % 7);
    const float t = 0.5f + static_cast<float>(i % 10) * 0.1f;
    node->runAction(pf::RepeatForever::create(pf::Sequence::create(
        {pf::MoveBy::create(t, {20, 0}), pf::DelayTime::create(0.1f), pf::MoveBy::create(t, {-20, 0}),
         pf::CallFunc::create([n = node.get()] { n->setTag(n->getTag() + 1); })})));
    node->runAction(pf::RepeatForever::create(pf::EaseSineInOut::create(pf::RotateBy::create(t, 90))));
    node->schedule([n = node.get()](float) { n->setOpacity(static_cast<std::uint8_t>(n->getOpacity() ^ 1)); }, 0.25f);
  }
  return scene;
}

// One frame of the director (timers and actions; no drawing) with 10,000 animated nodes.
void BM_FrameWith10000AnimatedNodes(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  auto scene = busyScene(count);
  auto& director = pf::Director::getInstance();
  for (auto _ : state) director.mainLoopStep(kFrame);
  state.counters["actions"] = static_cast<double>(director.getActionManager().getNumberOfRunningActions());
  state.counters["timers"] = static_cast<double>(director.getScheduler().getTimerCount());
  state.SetItemsProcessed(state.iterations() * count);
  pf::Director::reset();
}
BENCHMARK(BM_FrameWith10000AnimatedNodes)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The scheduler alone: 10,000 repeating timers with mixed intervals.
void BM_SchedulerWith10000Timers(benchmark::State& state) {
  pf::Scheduler scheduler;
  long fired = 0;
  for (int i = 0; i < 10000; ++i) {
    scheduler.schedule([&fired](float) { ++fired; }, nullptr, static_cast<float>(i % 5) * 0.05f);
  }
  for (auto _ : state) scheduler.update(kFrame);
  benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_SchedulerWith10000Timers)->Unit(benchmark::kMicrosecond);

}  // namespace
