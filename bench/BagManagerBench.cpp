// The bag manager's two hot paths. Fifty item pushes of 1,000 lines each arriving in one frame:
// merged by item id into one model update, one red point and one event (target: under 1 ms for the
// whole frame). Saving the bag file holding 500 looked-at items (target: under 2 ms per save).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "services/ManagerRegistry.h"
#include "services/models/bag/BagManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "support/ResourcePaths.h"

namespace {

constexpr int kOwn = 3000001;

// On a memory file system where there is one, so that the disk's flush does not hide the client's
// own work.
std::filesystem::path benchFolder() {
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                                : std::filesystem::temp_directory_path();
  const std::filesystem::path folder = base / "mjbench-bag";
  std::filesystem::create_directories(folder);
  return folder;
}

std::shared_ptr<mj::BagManager> freshBag() {
  mj::loadMsgManager();
  pf::Director::reset();
  mj::resetManagerRegistry();
  pf::FileUtils::getInstance().setWritablePath(benchFolder().string() + "/");
  testsupport::useSourceResources();  // the item table and the equipment slots, as the client reads them
  mj::VKData()[mj::kUid] = kOwn;
  auto bag = mj::gMgr().getBagManager();
  bag->setAllItemData(mj::ItemDataArr{});
  return bag;
}

// Item lines of bag items (ids from 3001 on), so every line lands in the bag.
std::vector<mj::BagManager::Lines> pushes(int count, int linesEach) {
  std::vector<mj::BagManager::Lines> out(count);
  for (int p = 0; p < count; ++p) {
    for (int i = 0; i < linesEach; ++i) out[p].push_back({{"id", 3001 + i}, {"count", p + 1}});
  }
  return out;
}

void BM_FiftyPushesInOneFrame(benchmark::State& state) {
  auto bag = freshBag();
  const auto frame = pushes(50, 1000);
  auto& scheduler = pf::Director::getInstance().getScheduler();
  int events = 0;
  mj::regMsg(&events, [&](const std::string&, const mj::BusPayload&) { ++events; }, "onPublishUserItems");
  for (auto _ : state) {
    for (const auto& lines : frame) bag->updateUserItems(lines);
    scheduler.update(mj::BagManager::kFrameDelay);
  }
  state.SetLabel(std::to_string(events / std::max<std::int64_t>(1, state.iterations())) + " event a frame, " +
                 std::to_string(bag->getAllItemData()->size()) + " items");
  mj::unregMsg(&events, "onPublishUserItems");
  bag.reset();
  mj::resetManagerRegistry();
  pf::Director::reset();
}
BENCHMARK(BM_FiftyPushesInOneFrame)->Unit(benchmark::kMicrosecond);

void BM_SaveBagFileWith500LookedAtItems(benchmark::State& state) {
  auto bag = freshBag();
  mj::ItemDataArr items;
  for (int i = 0; i < 500; ++i) items.push_back(mj::ItemData::create({{"id", 3001 + i}, {"count", 1}}));
  bag->initDidLookItemMap(items);
  for (auto _ : state) bag->saveBagFileNow();
  state.SetLabel(std::to_string(bag->getDidLookItemMap()->size()) + " looked-at ids");
  bag.reset();
  mj::resetManagerRegistry();
  pf::Director::reset();
  std::filesystem::remove_all(benchFolder());
}
BENCHMARK(BM_SaveBagFileWith500LookedAtItems)->Unit(benchmark::kMicrosecond);

}  // namespace
