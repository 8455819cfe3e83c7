// The hand editors' frame-config file: composing a 30-frame hand file, writing it under the
// writable folder and reading it back with the list notation reader, as a save followed by the
// preview's fresh read does. Target: under 2 ms a round.
#include <benchmark/benchmark.h>

#include "platform/base/BuildConfig.h"

#if !MJ_IS_RELEASE
#include <filesystem>
#include <random>

#include "platform/files/FileUtils.h"
#include "devtools/TestFrameConfigFile.h"

namespace {

constexpr int kFrames = 30;

void BM_HandFrameFileComposeWriteRead(benchmark::State& state) {
  const auto root = std::filesystem::temp_directory_path() / ("mjbench-handfile-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(root);
  pf::FileUtils::getInstance().setWritablePath(root.string() + "/");
  using File = mj::TestFrameConfigFile;
  const File::Record header = {{"plistName", std::string("default/h_default_bottom_1.plist")},
                               {"delay", 0.125},
                               {"width", 380.0},
                               {"height", 346.0}};
  std::vector<File::Record> frames;
  for (int k = 1; k <= kFrames; ++k)
    frames.push_back({{"frameName", "h_default_bottom_1_" + std::to_string(k) + ".png"},
                      {"posX", -135.5 + k},
                      {"posY", 105.25 - k},
                      {"scale", 1.0},
                      {"rotation", 12.5}});
  const std::string savePath = "handtool/configs/equip/hand_default/mode_1/bottom/hand/frame_config.txt";
  for (auto _ : state) {
    const auto text = File::compose(header, frames);
    File::write(savePath, *text);
    auto back = File::readFresh(savePath);
    benchmark::DoNotOptimize(back);
    if (!back || File::frameCount(*back) != kFrames) state.SkipWithError("the file did not read back");
  }
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_HandFrameFileComposeWriteRead)->Unit(benchmark::kMicrosecond);

}  // namespace
#endif
