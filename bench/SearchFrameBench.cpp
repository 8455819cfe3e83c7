// One frame of the search screen as the wait for opponents shows it: the four glittering layers of
// the map, the sweeping bands over the map grid, the title's glows and the own head, on the virtual
// clock and off screen. The update (timers, actions, the particles' ticks) should stay under 2 ms a
// frame; the drawing through the software renderer is measured apart and only reported.
#include <benchmark/benchmark.h>

#include <memory>

#include "services/ManagerRegistry.h"
#include "ui/uikit/LayerBase.h"
#include "ui/views/search/SearchRootLayer.h"
#include "platform/base/PlatformLog.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/files/FileUtils.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SdlRenderer.h"

#include "support/BenchSceneWorld.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// The search screen alone in a scene, past its opening burst and the particles' longest life, so
// every new particle is a reused one.
struct SearchScreen {
  testsupport::BenchSceneWorld world{{"", "res/"}, 3};
  pf::ScenePtr scene = pf::Scene::create();
  std::shared_ptr<mj::SearchRootLayer> root;

  SearchScreen() {
    pf::Director::getInstance().runWithScene(scene);
    root = mj::LayerBase::create<mj::SearchRootLayer>();
    scene->addChild(root);
    for (int i = 0; i < 6 * 60; ++i) pf::Director::getInstance().mainLoopStep(kFrame);
  }
  ~SearchScreen() {
    root.reset();
    scene.reset();
  }
};

void BM_SearchScreenFrameUpdate(benchmark::State& state) {
  SearchScreen screen;
  for (auto _ : state) pf::Director::getInstance().mainLoopStep(kFrame);
  state.counters["searching"] = screen.root->isSearching();
}
BENCHMARK(BM_SearchScreenFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_SearchScreenFrameDraw(benchmark::State& state) {
  SearchScreen screen;
  auto renderer = pf::SdlRenderer::createOffscreen(1138, 640);
  pf::SceneRenderer::drawFrame(*renderer, *screen.scene);  // uploads the pictures
  for (auto _ : state) {
    // The sweep and the particles move between draws, as they do on screen; only the drawing is timed.
    state.PauseTiming();
    pf::Director::getInstance().mainLoopStep(kFrame);
    state.ResumeTiming();
    pf::SceneRenderer::drawFrame(*renderer, *screen.scene);
  }
  state.counters["draws"] = renderer->drawCalls();
}
BENCHMARK(BM_SearchScreenFrameDraw)->Unit(benchmark::kMillisecond);

}  // namespace
