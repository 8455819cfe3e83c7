// Memory across one layout: a file of eight page-sized labels (each a text of lines of Chinese
// characters in the installed face, 671 KB of file in all) read by the layout reader and drawn
// once into an off-screen frame, as a screen opening it draws it. The counters are the growth of
// the process's resident memory (VmRSS) from before reading until the tree is drawn and still held,
// the growth of its peak (VmHWM, the process's first run only), the bytes of the labels' pictures
// and the file's size. Target: the pictures within LabelPictureBudget::kBytes (32 MiB).
#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>
#include <string>

#include "platform/engine/Director.h"
#include "platform/render/Label.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/ui/LayoutReader.h"
#include "support/ResourcePaths.h"

namespace {

constexpr int kLabels = 8;
constexpr int kLines = 180;     // more than a picture of the largest side holds
constexpr int kPerLine = 155;   // as wide as that picture, and a little more

// The value of a "Vm...:" line of /proc/self/status, in kB.
long long statusKb(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string name;
  while (status >> name) {
    long long value = 0;
    if (name == key + ":" && status >> value) return value;
    status.ignore(1 << 12, '\n');
  }
  return -1;
}

pf::Table hostileLayout() {
  std::string page;
  for (int i = 0; i < kLines; ++i) {
    if (i > 0) page += "\n";
    for (int j = 0; j < kPerLine; ++j) page += "牌";
  }
  pf::Table root = {{"kind", "Node"}, {"name", "root"}, {"children", pf::Table::array()}};
  for (int i = 0; i < kLabels; ++i) {
    root["children"].push_back({{"kind", "Text"}, {"name", "page" + std::to_string(i)}, {"text", page}, {"fontSize", 24}});
  }
  return {{"root", std::move(root)}};
}

std::size_t pictureBytes(pf::Node& root) {
  std::size_t bytes = 0;
  const std::function<void(pf::Node&)> visit = [&](pf::Node& node) {
    if (auto* label = dynamic_cast<pf::Label*>(&node)) bytes += label->getPictureBytes();
    for (const auto& child : node.getChildren()) visit(*child);
  };
  visit(root);
  return bytes;
}

void BM_LayoutOfEightPageSizedLabels(benchmark::State& state) {
  testsupport::useSourceResources();
  const pf::Table layout = hostileLayout();
  const std::string file = layout.dump();
  auto renderer = pf::SdlRenderer::createOffscreen(1138, 640);
  if (!renderer) {
    state.SkipWithError("no off-screen renderer");
    return;
  }
  double rssGrowth = 0, peakGrowth = -1, pictures = 0;
  for (auto _ : state) {
    const long long rss = statusKb("VmRSS"), peak = statusKb("VmHWM");
    pf::LayoutFile built = pf::LayoutReader::build(layout, "res/ccs/hostile_pages.json").valueOr({});
    if (!built) {
      state.SkipWithError("the layout was refused");
      break;
    }
    pf::SceneRenderer::drawFrame(*renderer, *built.root);
    state.PauseTiming();
    rssGrowth = std::max(rssGrowth, static_cast<double>(statusKb("VmRSS") - rss) / 1024);
    if (peakGrowth < 0) peakGrowth = static_cast<double>(statusKb("VmHWM") - peak) / 1024;
    pictures = static_cast<double>(pictureBytes(*built.root)) / (1 << 20);
    state.ResumeTiming();
  }
  state.counters["rss_growth_mb"] = rssGrowth;
  state.counters["peak_growth_mb"] = peakGrowth;
  state.counters["pictures_mb"] = pictures;
  state.counters["file_kb"] = static_cast<double>(file.size()) / 1024;
}
BENCHMARK(BM_LayoutOfEightPageSizedLabels)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
