// The store's package tab (83 goods in review mode) scrolled frame by frame, headless: only the rows
// in sight exist, and the worst frame (scroll, cell refills and drawing) stays under 16.7 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "services/ManagerRegistry.h"
#include "services/configs/UmengConfig.h"
#include "services/models/store/StoreManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/UserDefaultManager.h"
#include "support/BenchSceneWorld.h"
#include "ui/views/store/GoodsListView.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/render/SpriteFrameCache.h"

namespace {

// The local data of the run lives in a folder of its own, gone with it.
struct DataFolder {
  std::filesystem::path path = std::filesystem::temp_directory_path() / "mjbench-store";
  DataFolder() { std::filesystem::create_directories(path); }
  ~DataFolder() { std::filesystem::remove_all(path); }
};

struct StoreList {
  DataFolder dir;
  testsupport::BenchSceneWorld world{{"res", ""}, 11};
  std::shared_ptr<mj::GoodsListView> list;
  StoreList() {
    pf::FileUtils::getInstance().setWritablePath(dir.path.string() + "/");
    mj::loadMsgManager();
    mj::gMgr().getUserDefaultManager();
    mj::setValue(mj::kOpenTestConfig, true);
    mj::setValue(mj::kTestConfig, {{mj::kConfigShenHeOpen, "1"}});
    pf::SpriteFrameCache::getInstance().addSpriteFramesWithFile("texture/shop.plist");
    auto& director = pf::Director::getInstance();
    director.setFrameSize(pf::Size(1138, 640));
    auto scene = pf::Scene::create();
    director.runWithScene(scene);
    director.mainLoopStep(0);
    list = std::make_shared<mj::GoodsListView>(pf::Size(888, 585), 100);
    scene->addChild(list);
    list->setDataSource(mj::gMgr().getStoreManager()->getGoodsDataArrWithTid(mj::StoreTabId::kPackage));
    list->reloadListView();
  }
};

// One iteration is one frame of a drag: the list moves 40 points (down to its end and back) and
// the frame is stepped and drawn. Counters: the worst frame, the rows that existed at most, the
// rows and goods of the data.
void BM_StorePackageTabScrollFrame(benchmark::State& state) {
  StoreList store;
  auto& table = *store.list->getTableView();
  auto& director = pf::Director::getInstance();
  const float lowest = table.getInnerContainerPosition().y;
  float y = lowest, step = 40;
  std::size_t most = 0;
  double worst = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (y + step > 0 || y + step < lowest) step = -step;
    y += step;
    table.setInnerContainerPosition(pf::Vec2(0, y));
    director.mainLoopStep(1.f / 60);
    worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    most = std::max(most, table.getCellsInUse().size());
  }
  state.counters["worstFrameMs"] = worst;
  state.counters["rowsInUse"] = static_cast<double>(most);
  state.counters["rowsOfData"] = static_cast<double>(table.getNumberOfCells());
  state.counters["goods"] = static_cast<double>(store.list->getDataSource().size());
}
BENCHMARK(BM_StorePackageTabScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
