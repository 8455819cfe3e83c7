#include <benchmark/benchmark.h>

#include <string>

#include "platform/ui/Layout.h"
#include "platform/ui/RichText.h"

namespace {

// A ranking board: 200 cells in a grid of 10 columns, each a panel with a rich label of a player's
// (escaped) nickname and gold, laid out with the installed CJK face.
void BM_RichLabelGrid200(benchmark::State& state) {
  constexpr int kCells = 200, kColumns = 10;
  for (auto _ : state) {
    auto board = pf::Layout::create();
    board->setContentSize(pf::Size(1138, 2000));
    for (int i = 0; i < kCells; ++i) {
      auto cell = pf::Layout::create();
      cell->setContentSize(pf::Size(110, 96));
      cell->setPosition(static_cast<float>(i % kColumns) * 112, 2000 - static_cast<float>(i / kColumns + 1) * 98);
      auto label = pf::RichText::create();
      label->setAnchorPoint(pf::Vec2(0, 0));
      label->setWrapWidth(104);
      label->setXML(pf::RichText::fontMarkup("玩家<" + std::to_string(i) + ">", "#ffe0a0", 20) + "<br/>" +
                    "<font size='18' color='#40ff40'>金币 " + std::to_string(1000 * i + 7) + "</font>");
      label->setPosition(3, 96 - label->getContentSize().height);
      cell->addChild(label);
      board->addChild(cell);
    }
    benchmark::DoNotOptimize(board->getChildrenCount());
  }
  state.SetItemsProcessed(state.iterations() * kCells);
}
BENCHMARK(BM_RichLabelGrid200)->Unit(benchmark::kMillisecond);

}  // namespace
