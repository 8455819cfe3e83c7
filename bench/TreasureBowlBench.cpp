// The treasure-bowl dialog at steady state after a collection: the half bowl looping, both glows
// turning, the three coin bursts restarting, the due-day glow frames pulsing and the button glow
// playing. Ten seconds at 60 frames a second, each a director step and a software drawing at
// 1138 × 640. Target: the worst frame under 16.7 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "services/utils/MsgManager.h"
#include "support/BenchSceneWorld.h"
#include "ui/views/package/PackageTreasureAlertLayer.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFrames = 10 * 60;

pf::Table bowl() {
  pf::Table days = pf::Table::array();
  for (int day = 1; day <= 7; ++day) {
    days.push_back({{"id", day}, {"didAward", day <= 3 ? 2 : 0}, {"items", pf::Table::array({{{"id", 101}, {"count", 10000}}})}});
  }
  return {{"gid", 522}, {"today", 3}, {"didBuy", 1}, {"endTimestamp", 0}, {"awardList", days},
          {"config", {{"msg1", "种金得金只需<div1 fontcolor=#ffff00 fontsize=28>6元</div1>"}, {"msg2", "连续7天每天领取10000金币"},
                      {"buttonTitle1", "立即激活"}, {"buttonTitle2", "马上领取"}, {"buttonTitle3", "明日再领"}, {"buttonTitle4", "已领完"}}}};
}

void BM_TreasureBowlSteadyState(benchmark::State& state) {
  testsupport::BenchSceneWorld world{{"", "res"}, 7};
  mj::loadMsgManager();
  auto& director = pf::Director::getInstance();
  director.setFrameSize(pf::Size(1138, 640));
  auto renderer = pf::SdlRenderer::createOffscreen(1138, 640);
  double worst = 0, total = 0;
  int frames = 0;
  for (auto _ : state) {
    auto scene = pf::Scene::create();
    director.runWithScene(scene);
    director.mainLoopStep(0);
    auto dialog = mj::PackageTreasureAlertLayer::create({std::nullopt, bowl(), nullptr});
    scene->addChild(dialog);
    dialog->show();
    // Past the opening, the strip's scroll and the first bursts.
    for (int i = 0; i < 120; ++i) director.mainLoopStep(kFrame);
    pf::SceneRenderer::drawFrame(*renderer, *scene);  // uploads and first text rendering
    for (int i = 0; i < kFrames; ++i) {
      const auto start = std::chrono::steady_clock::now();
      director.mainLoopStep(kFrame);
      pf::SceneRenderer::drawFrame(*renderer, *scene);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      worst = std::max(worst, ms);
      total += ms;
      ++frames;
    }
  }
  state.counters["worstFrameMs"] = worst;
  state.counters["meanFrameMs"] = total / std::max(1, frames);
  state.counters["draws"] = renderer->drawCalls();
}
BENCHMARK(BM_TreasureBowlSteadyState)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
