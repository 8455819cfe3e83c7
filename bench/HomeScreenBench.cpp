// The home screen headless at 60 frames a second for 10 s with every animation running: the
// fly-in, the hot hall's glow and the most-played flag (argument 1: on one button, as the screen
// shows them; 4: on all four at once), the activity face, the store's pulse and the red-envelope
// icon. Each frame is a director step and a software drawing. Target: the worst frame under 16.7 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "services/ManagerRegistry.h"
#include "services/models/hongbao/HongBaoManager.h"
#include "ui/views/home/HomeRootLayer.h"
#include "platform/base/PlatformLog.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/files/FileUtils.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "support/SourceTree.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFrames = 10 * 60;

void BM_HomeScreenTenSeconds(benchmark::State& state) {
  pf::setPlatformLogSink([](pf::LogLevel, const std::string&) {});  // the missing particle files
  pf::Director::reset();
  auto& files = pf::FileUtils::getInstance();
  for (const char* folder : {"", "res/"}) files.addSearchPath(std::string(MJ_SOURCE_DIR + "/") + folder, true);
  auto& director = pf::Director::getInstance();
  director.setFrameSize(pf::Size(1138, 640));
  mj::gMgr().getHongBaoManager()->setEnable(true);
  auto renderer = pf::SdlRenderer::createOffscreen(1138, 640);
  double worst = 0, total = 0;
  int worstAt = 0;
  int frames = 0;
  for (auto _ : state) {
    auto scene = pf::Scene::create();
    auto root = std::make_shared<mj::HomeRootLayer>();
    scene->addChild(root);
    director.runWithScene(scene);  // entering starts the fly-in
    director.mainLoopStep(kFrame);
    auto menu = root->getHomeMenu();
    for (std::size_t i = 0; i < menu->getShowMjModeTypeArr().size(); ++i) {
      menu->getMjHallNode(i)->setOnlinePlayerCount(1234 * static_cast<int>(i + 1));
      if (static_cast<int>(i) >= state.range(0)) continue;
      menu->getMjHallNode(i)->showZCWFlag();
      menu->getMjHallNode(i)->playHotHallAnim();
    }
    pf::SceneRenderer::drawFrame(*renderer, *scene);  // uploads and first text rendering
    for (int i = 0; i < kFrames; ++i) {
      const auto start = std::chrono::steady_clock::now();
      director.mainLoopStep(kFrame);
      pf::SceneRenderer::drawFrame(*renderer, *scene);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      if (ms > worst) {
        worst = ms;
        worstAt = i;
      }
      total += ms;
      ++frames;
    }
  }
  state.counters["worstFrameMs"] = worst;
  state.counters["worstFrame"] = worstAt;
  state.counters["meanFrameMs"] = total / std::max(1, frames);
  state.counters["draws"] = renderer->drawCalls();
  mj::resetManagerRegistry();
  pf::Director::reset();
  pf::FileUtils::reset();
  pf::setPlatformLogSink(nullptr);
}
BENCHMARK(BM_HomeScreenTenSeconds)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
