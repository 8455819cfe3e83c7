// Two concealed-kong rain effects overlapping in the middle of the table at 60 frames a second:
// one frame of the director (the timelines and one new ripple per rain) and its drawing through
// the software renderer. A new rain starts every 45 frames, so two always play together.
#include <benchmark/benchmark.h>

#include "ui/views/game/mjSiChuan/SiChuanXiaYuAnim.h"
#include "platform/base/Random.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/files/FileUtils.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "support/SourceTree.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kRainEvery = 45;  // half the rain's 90 frames

std::size_t countNodes(const pf::Node& node) {
  std::size_t count = 1;
  for (const auto& child : node.getChildren()) count += countNodes(*child);
  return count;
}

void BM_TwoRainEffectsFrame(benchmark::State& state) {
  pf::Director::reset();
  pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/");
  pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/res/");
  pf::setRandom(std::make_shared<pf::Random>(5));
  auto scene = pf::Scene::create();
  auto& director = pf::Director::getInstance();
  director.runWithScene(scene);
  auto middle = pf::Node::create();
  middle->setPosition(569, 320);
  scene->addChild(middle);
  auto addRain = [&] {
    if (auto rain = mj::SiChuanXiaYuAnim::create()) middle->addChild(rain, 10);
  };
  // Into the steady state: two rains and their ripples.
  int frame = 0;
  for (; frame < 2 * kRainEvery; ++frame) {
    if (frame % kRainEvery == 0) addRain();
    director.mainLoopStep(kFrame);
  }
  auto renderer = pf::SdlRenderer::createOffscreen(1138, 640);
  std::size_t most = 0;
  for (auto _ : state) {
    if (frame++ % kRainEvery == 0) {
      state.PauseTiming();
      addRain();
      state.ResumeTiming();
    }
    director.mainLoopStep(kFrame);
    pf::SceneRenderer::drawFrame(*renderer, *scene);
    most = std::max(most, countNodes(*scene));
  }
  state.counters["rains"] = static_cast<double>(middle->getChildrenCount());
  state.counters["nodes"] = static_cast<double>(most);
  state.counters["draws"] = renderer->drawCalls();
  middle.reset();
  pf::Director::reset();
  pf::FileUtils::reset();
  pf::setRandom(nullptr);
}
BENCHMARK(BM_TwoRainEffectsFrame)->Unit(benchmark::kMillisecond);

}  // namespace
