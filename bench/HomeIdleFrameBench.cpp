// The idle home screen as the desktop client shows it: the whole client started offline on a fresh
// folder, 20 s of frames at 60 a second for the start to settle, then 10 s of frames measured, one
// per iteration (a director step and the window's drawing: only what changed is redrawn and
// presented), as the client's own cost is measured. Only the marquee's welcome text (through part of
// them) and the screen's few animations move. Aim: a mean frame under 0.8 ms, 5 % of a core at 60
// frames a second. Counters: the share of the output redrawn per frame and the shares of frames
// drawn whole, in part or not at all.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/AppMain.h"
#include "app/boot/Boot.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/render/FrameDrawer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "support/SourceTree.h"
#include "support/WholeAppReset.h"
#include "ui/scenes/HomeScene.h"
#include "ui/views/SceneRootLayer.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kSettleFrames = 20 * 60;
constexpr int kMeasuredFrames = 10 * 60;
constexpr int kWidth = 1138, kHeight = 640;

struct FrameCounts {
  long frames = 0, whole = 0, partial = 0, skipped = 0;
  double pixels = 0;
};

void BM_HomeIdleFrame(benchmark::State& state) {
  const auto writable = std::filesystem::temp_directory_path() / "mjbench-home-idle/";
  testsupport::resetWholeApp();
  mj::SceneRootLayer::resetFirstMarquee();  // the welcome text scrolls by once after the start
  std::filesystem::remove_all(writable);
  pf::FileUtils::getInstance().setDefaultResourceRootPath(MJ_SOURCE_DIR + "/");
  pf::FileUtils::getInstance().setWritablePath(writable.string());
  auto renderer = pf::SdlRenderer::createOffscreen(kWidth, kHeight);
  auto& director = pf::Director::getInstance();
  director.setFrameSize(pf::Size(kWidth, kHeight));
  if (!mj::Boot(mj::Boot::Options{}).start([] { mj::AppMain::start(); })) {
    state.SkipWithError("the start failed");
    testsupport::resetWholeApp();
    return;
  }
  // The window's drawing, with its outcomes counted.
  auto drawer = std::make_unique<pf::FrameDrawer>(*renderer);
  FrameCounts counts;
  director.setDrawHook([&](pf::Node& root) {
    pf::SceneRenderer::useDirectorViewport(*renderer);
    switch (drawer->drawFrame(root)) {
      case pf::FrameDrawer::Outcome::Full: ++counts.whole, counts.pixels += kWidth * kHeight; break;
      case pf::FrameDrawer::Outcome::Partial: ++counts.partial, counts.pixels += drawer->lastArea(); break;
      case pf::FrameDrawer::Outcome::Skipped: ++counts.skipped; break;
    }
    ++counts.frames;
  });
  for (int i = 0; i < kSettleFrames; ++i) director.mainLoopStep(kFrame);
  if (!std::dynamic_pointer_cast<mj::HomeScene>(director.getRunningScene())) {
    state.SkipWithError("the home screen is not showing");
  } else {
    counts = {};
    for (auto _ : state) director.mainLoopStep(kFrame);
    const double frames = static_cast<double>(std::max(1L, counts.frames));
    state.counters["redrawnShare"] = counts.pixels / (frames * kWidth * kHeight);
    state.counters["wholeFrames"] = static_cast<double>(counts.whole) / frames;
    state.counters["partialFrames"] = static_cast<double>(counts.partial) / frames;
    state.counters["skippedFrames"] = static_cast<double>(counts.skipped) / frames;
  }
  director.setDrawHook(nullptr);
  drawer.reset();
  testsupport::resetWholeApp();
  std::filesystem::remove_all(writable);
}
BENCHMARK(BM_HomeIdleFrame)->Unit(benchmark::kMicrosecond)->Iterations(kMeasuredFrames);

}  // namespace
