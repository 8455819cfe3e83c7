// A rule page of 200 lines loading in the rules dialog: the page is built a few lines a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "services/ManagerRegistry.h"
#include "services/utils/MsgManager.h"
#include "ui/views/rules/RulesContentLayer.h"
#include "platform/base/PlatformLog.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/files/FileUtils.h"
#include "support/SourceTree.h"

namespace {

// One iteration opens a fresh page of a 200-line section and runs frames until every line is laid
// out. Counters: the worst frame (target: within one 60 Hz frame, 16.7 ms) and the most labels made
// in one frame, which must never pass 5.
void BM_RulePage200Lines(benchmark::State& state) {
  pf::setPlatformLogSink([](pf::LogLevel, const std::string&) {});
  mj::loadMsgManager();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "mj_rule_page_bench";
  std::filesystem::create_directories(dir / "res" / "txt");
  {
    std::ofstream text(dir / "res" / "txt" / "Xzdz.txt", std::ios::binary);
    text << "<游戏简介>\n";
    for (int i = 1; i <= 200; ++i) text << (i % 10 == 1 ? "<title>第" : "<text>规则说明第") << i << "行，讲清楚一条规则的来龙去脉。\n";
    text << "</游戏简介>\n";
  }
  auto& files = pf::FileUtils::getInstance();
  for (const char* folder : {"", "res/"}) files.addSearchPath(std::string(MJ_SOURCE_DIR + "/") + folder, true);
  files.addSearchPath(dir.string() + "/", true);
  auto& director = pf::Director::getInstance();
  auto scene = pf::Scene::create();
  director.runWithScene(scene);
  director.mainLoopStep(0);

  double worst = 0;
  std::size_t mostLabels = 0;
  for (auto _ : state) {
    auto layer = mj::RulesContentLayer::create(pf::Table{{"markTabId", 6}, {"subId", 1}});
    scene->addChild(layer);
    const auto start = std::chrono::steady_clock::now();
    auto page = layer->getContentById(1);
    std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    worst = std::max(worst, took.count());
    pf::Node& content = *page->getInnerContainer()->getChildren().front();
    std::size_t shown = content.getChildrenCount();
    mostLabels = std::max(mostLabels, shown);
    while (shown < 200) {
      const auto frameStart = std::chrono::steady_clock::now();
      director.mainLoopStep(1.0f / 60);
      took = std::chrono::steady_clock::now() - frameStart;
      worst = std::max(worst, took.count());
      mostLabels = std::max(mostLabels, content.getChildrenCount() - shown);
      shown = content.getChildrenCount();
    }
    layer->removeFromParent();
  }
  state.counters["worst_frame_ms"] = worst;
  state.counters["most_labels_in_a_frame"] = static_cast<double>(mostLabels);
  if (mostLabels > mj::RulesContentLayer::kLinesPerFrame) state.SkipWithError("more than 5 labels made in one frame");
  scene->removeAllChildren();
  mj::resetManagerRegistry();
  std::filesystem::remove_all(dir);
  pf::setPlatformLogSink(nullptr);
}
BENCHMARK(BM_RulePage200Lines)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
