// The search screen's four-layer map of China at steady state: one frame of the director (the
// effects' ticks and every particle's actions) and its drawing through the software renderer.
// Target: under 4 ms a frame.
#include <benchmark/benchmark.h>

#include "../tests/support/SearchChinaLayers.h"
#include "platform/base/PlatformLog.h"
#include "platform/base/Random.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/files/FileUtils.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "support/SourceTree.h"

namespace {

constexpr float kFrame = 1.0f / 60;

void BM_SearchChinaFourLayersFrame(benchmark::State& state) {
  pf::setPlatformLogSink([](pf::LogLevel, const std::string&) {});  // the missing particle images
  pf::Director::reset();
  pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/");
  pf::setRandom(std::make_shared<pf::Random>(3));
  auto scene = pf::Scene::create();
  auto& director = pf::Director::getInstance();
  director.runWithScene(scene);
  auto layers = testsupport::addSearchChinaLayers(*scene);
  // Past the opening and the longest life (4.5 s): every new particle is a reused one.
  for (int i = 0; i < 6 * 60; ++i) director.mainLoopStep(kFrame);
  auto renderer = pf::SdlRenderer::createOffscreen(1138, 640);
  pf::SceneRenderer::drawFrame(*renderer, *scene);
  for (auto _ : state) {
    director.mainLoopStep(kFrame);
    pf::SceneRenderer::drawFrame(*renderer, *scene);
  }
  std::size_t particles = 0;
  for (const auto& layer : layers) particles += layer->getChildrenCount();
  state.counters["particles"] = static_cast<double>(particles);
  state.counters["draws"] = renderer->drawCalls();
  layers.clear();
  pf::Director::reset();
  pf::FileUtils::reset();
  pf::setRandom(nullptr);
  pf::setPlatformLogSink(nullptr);
}
BENCHMARK(BM_SearchChinaFourLayersFrame)->Unit(benchmark::kMillisecond);

}  // namespace
