// The award dialog's busiest frame: two spark pairs burst over the title while twenty items (ten
// normal, ten VIP) fly from the title into their cells. One iteration is one frame of the
// director at that moment (target: under 1 ms).
#include <benchmark/benchmark.h>

#include "services/configs/AlertIdConfig.h"
#include "services/utils/MsgManager.h"
#include "support/BenchSceneWorld.h"
#include "ui/views/reward/GainAwardAlertLayer.h"
#include "ui/views/reward/RewardEffects.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"

namespace {

constexpr float kFrame = 1.0f / 60;

pf::Table items(int first) {
  pf::Table out = pf::Table::array();
  for (int i = 0; i < 10; ++i) out.push_back({{"id", first}, {"count", 1000 + i}});
  return out;
}

void BM_GainAwardBusiestFrame(benchmark::State& state) {
  testsupport::BenchSceneWorld world{{"res"}, 5};
  mj::loadMsgManager();
  auto& director = pf::Director::getInstance();
  auto scene = pf::Scene::create();
  director.runWithScene(scene);
  director.mainLoopStep(0);
  std::size_t flying = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto dialog = mj::GainAwardAlertLayer::create(
        {mj::AlertId::kGainAward, {{"awards", {{"items", items(101)}, {"vipItems", items(201)}}}}, nullptr});
    scene->addChild(dialog);
    director.mainLoopStep(0);
    // The title's second spark pair is out; every item is sent on its flight at once.
    for (int i = 0; i < 37; ++i) director.mainLoopStep(kFrame);
    flying = 0;
    for (const auto& cell : dialog->getCells()) {
      cell->stopAllActions();
      cell->setVisible(true);
      cell->runAction(pf::Spawn::create({pf::MoveTo::create(0.15f, pf::Vec2(400, 300)), pf::RotateTo::create(0.1f, 1080),
                                         pf::ScaleTo::create(0.1f, 1), pf::FadeTo::create(0.1f, 255)}));
      ++flying;
    }
    auto extra = mj::RewardEffects::sparkPair({});
    dialog->addChild(extra);
    director.mainLoopStep(kFrame);
    state.ResumeTiming();
    director.mainLoopStep(kFrame);
    state.PauseTiming();
    dialog->removeFromParent();
    state.ResumeTiming();
  }
  state.counters["flying"] = static_cast<double>(flying);
}
BENCHMARK(BM_GainAwardBusiestFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
