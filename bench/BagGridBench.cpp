// The bag grid scrolling through 500 items: only the rows in sight exist, and a row that scrolls
// into view is refilled from the data (target: one refill below 1 ms).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/models/bag/BagManager.h"
#include "services/models/item/ItemManager.h"
#include "services/utils/MsgManager.h"
#include "support/BenchSceneWorld.h"
#include "ui/views/bag/BagItemListView.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"

namespace {

constexpr int kItems = 500;

// A catalogue and a bag of 500 items of the grid's kinds: equipment, fragments and packs.
void fillBag() {
  pf::Table rows = pf::Table::array();
  mj::ItemDataArr bag;
  const int types[] = {30, 31, 50, 51, 71, 72, 73, 100};
  for (int i = 0; i < kItems; ++i) {
    const int id = 10000 + i;
    rows.push_back({{"id", id}, {"type", types[i % 8]}, {"qa", 1 + i % 5}, {"name", "物品"}, {"ver", 1}});
    bag.push_back(mj::ItemData::create({{"id", id}, {"count", 1 + i}}));
  }
  mj::gMgr().getItemManager()->setItemConfig(rows);
  mj::gMgr().getBagManager()->setAllItemData(bag);
}

struct Grid {
  testsupport::BenchSceneWorld world{{"res"}, 7};
  std::shared_ptr<mj::BagItemListView> list;
  Grid() {
    mj::loadMsgManager();
    auto& director = pf::Director::getInstance();
    auto scene = pf::Scene::create();
    director.runWithScene(scene);
    director.mainLoopStep(0);
    fillBag();
    list = std::make_shared<mj::BagItemListView>(pf::Size(470, 515));
    scene->addChild(list);
    list->setDataSource(*mj::gMgr().getBagManager()->getAllItemData());
    list->reloadListView();
  }
};

// One iteration scrolls the grid by one row, down through all 125 rows and back up. The counters
// are the rows that exist (only those in sight, plus the one entering) and the rows of the data.
void BM_BagGridScrollOneRow(benchmark::State& state) {
  Grid grid;
  auto& table = *grid.list->getTableView();
  const float row = mj::BagItemListView::kCellSize + mj::BagItemListView::kSpacing;
  const float lowest = table.getInnerContainerPosition().y;
  float y = lowest;
  float step = row;
  std::size_t most = 0;
  for (auto _ : state) {
    if (y + step > 0 || y + step < lowest) step = -step;
    y += step;
    table.setInnerContainerPosition(pf::Vec2(0, y));
    most = std::max(most, table.getCellsInUse().size());
  }
  state.counters["rowsInUse"] = static_cast<double>(most);
  state.counters["rowsOfData"] = static_cast<double>(table.getNumberOfCells());
}
BENCHMARK(BM_BagGridScrollOneRow)->Unit(benchmark::kMicrosecond);

// One iteration refills one row in sight from the data, as a row scrolling in is.
void BM_BagGridRowRefill(benchmark::State& state) {
  Grid grid;
  auto& table = *grid.list->getTableView();
  for (auto _ : state) table.updateCellAtIndex(0);
}
BENCHMARK(BM_BagGridRowRefill)->Unit(benchmark::kMicrosecond);

}  // namespace
