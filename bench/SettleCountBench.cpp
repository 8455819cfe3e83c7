// One tick of the settlement's gold count at a four-player table: for each row a jittered count,
// its markup (the gold icon and up to nine digit images) and the label rebuilt from it.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "ui/uikit/RichLabel.h"
#include "ui/views/game/settle/SettleCountCell.h"
#include "platform/base/Random.h"
#include "platform/files/FileUtils.h"
#include "platform/render/SpriteFrameCache.h"
#include "support/SourceTree.h"

namespace {

void BM_SettleCountTickFourRows(benchmark::State& state) {
  static const bool loaded = [] {
    auto& files = pf::FileUtils::getInstance();
    files.addSearchPath(MJ_SOURCE_DIR + "/", true);
    files.addSearchPath(MJ_SOURCE_DIR + "/res/", true);
    files.addSearchPath(MJ_SOURCE_DIR + "/res/texture/", true);
    for (const char* atlas : {"texture/fonts_yellow.plist", "texture/fonts_blue.plist"})
      pf::SpriteFrameCache::getInstance().addSpriteFramesWithFile(atlas);
    return true;
  }();
  (void)loaded;
  // The longest counts: 999亿9千万 up and down, and two six-digit changes.
  const std::array<std::int64_t, 4> changes = {99999999999LL, -99999999999LL, 999999, -999999};
  std::array<mj::RichLabelPtr, 4> labels;
  for (auto& label : labels) label = mj::RichLabel::create({{"charSpace", -5}});
  double elapsed = 0;
  std::size_t images = 0;
  for (auto _ : state) {
    elapsed = elapsed >= 0.5 ? 1.0 / 30 : elapsed + 1.0 / 30;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const std::int64_t shown = mj::SettleCountCell::countAt(changes[i], elapsed, pf::random().next(-100, 100));
      labels[i]->setString(mj::SettleCountCell::countText(changes[i], shown, "icon_middle_gold.png"));
    }
    benchmark::DoNotOptimize(labels[0]->getContentSize());
  }
  for (const auto& label : labels) images = std::max(images, label->getElementCount());
  state.counters["elements"] = static_cast<double>(images);
}
BENCHMARK(BM_SettleCountTickFourRows)->Unit(benchmark::kMicrosecond);

}  // namespace
