// Start-up to the first frame: the boot, the launcher and the application initialisation, the
// first scene built, and one frame drawn, with real resource and writable folders.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/AppMain.h"
#include "app/boot/Boot.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "support/WholeAppReset.h"
#include "support/SourceTree.h"

namespace {

void BM_StartupToFirstFrame(benchmark::State& state) {
  const auto writable = std::filesystem::temp_directory_path() / "mjbench-startup/";
  for (auto _ : state) {
    state.PauseTiming();
    testsupport::resetWholeApp();
    std::filesystem::remove_all(writable);
    pf::FileUtils::getInstance().setDefaultResourceRootPath(MJ_SOURCE_DIR + "/");
    pf::FileUtils::getInstance().setWritablePath(writable.string());
    pf::Director::getInstance().setFrameSize(pf::Size(2160, 1080));
    state.ResumeTiming();
    if (!mj::Boot(mj::Boot::Options{}).start([] { mj::AppMain::start(); })) {
      state.SkipWithError("the start failed");
      break;
    }
    pf::Director::getInstance().mainLoopStep(0.016f);
  }
  testsupport::resetWholeApp();
  std::filesystem::remove_all(writable);
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
