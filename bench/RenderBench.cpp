// Frame time of the software renderer: a 1138 × 640 scene with 500 tile sprites and 100 labels.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/base/PlatformLog.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/render/Label.h"
#include "platform/render/LayerColor.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/Sprite.h"

namespace {

const char* kIcons[] = {"1wan", "5tiao", "9tong", "dong", "zhong", "fa", "baiban"};

struct TableScene {
  pf::ScenePtr scene = pf::Scene::create();
  std::vector<pf::LabelPtr> labels;

  // Sprites on a grid over the whole screen; `turned` of them rotated (the triangle path).
  explicit TableScene(int turnedEvery) {
    pf::setPlatformLogSink([](pf::LogLevel, const std::string&) {});  // the missing tile frames
    scene->addChild(pf::LayerColor::create(pf::Color4B(30, 100, 60, 255)));
    for (int i = 0; i < 500; ++i) {
      auto tile = pf::Sprite::create(std::string("#majiang_1_") + kIcons[i % 7] + ".png");
      tile->setPosition(static_cast<float>(30 + (i % 25) * 44), static_cast<float>(40 + (i / 25) * 29));
      if (turnedEvery > 0 && i % turnedEvery == 0) tile->setRotation(static_cast<float>(i % 90));
      scene->addChild(tile);
    }
    for (int i = 0; i < 100; ++i) {
      auto label = pf::Label::createWithSystemFont("玩家" + std::to_string(i) + " 东南西北", "", 20);
      label->setPosition(static_cast<float>(100 + (i % 5) * 220), static_cast<float>(20 + (i / 5) * 31));
      scene->addChild(label);
      labels.push_back(label);
    }
  }
  ~TableScene() { pf::setPlatformLogSink(nullptr); }
};

void drawFrames(benchmark::State& state, TableScene& table, bool relabel) {
  auto renderer = pf::SdlRenderer::createOffscreen(1138, 640);
  pf::SceneRenderer::drawFrame(*renderer, *table.scene);  // uploads and first text rendering
  long frame = 0;
  for (auto _ : state) {
    if (relabel)
      for (auto& label : table.labels) label->setString("玩家 " + std::to_string(frame) + " 分");
    pf::SceneRenderer::drawFrame(*renderer, *table.scene);
    ++frame;
  }
  state.counters["draws"] = renderer->drawCalls();
}

// Tiles upright: the blitter path for every sprite.
void BM_Frame500Sprites100Labels(benchmark::State& state) {
  TableScene table(0);
  drawFrames(state, table, false);
}
BENCHMARK(BM_Frame500Sprites100Labels)->Unit(benchmark::kMillisecond);

// Every fifth tile turned: those go through the triangle rasteriser.
void BM_Frame500Sprites100LabelsSomeTurned(benchmark::State& state) {
  TableScene table(5);
  drawFrames(state, table, false);
}
BENCHMARK(BM_Frame500Sprites100LabelsSomeTurned)->Unit(benchmark::kMillisecond);

// All 100 labels change their text every frame (text layout and glyph rendering each time).
void BM_Frame500Sprites100LabelsChanging(benchmark::State& state) {
  TableScene table(0);
  drawFrames(state, table, true);
}
BENCHMARK(BM_Frame500Sprites100LabelsChanging)->Unit(benchmark::kMillisecond);

}  // namespace
