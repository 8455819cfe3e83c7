// Saving the snapshot of a four-seat weak game: the round model's table form, signed and
// enciphered into the weak-game file by the delayed save. Target: under 1 ms per save.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/AppRulesHost.h"
#include "services/configs/IdConfig.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatLocalGame.h"
#include "table/seat/SeatVariantRegistry.h"
#include "table/seat/SeatWeakGameStore.h"
#include "services/utils/MsgManager.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "support/SourceTree.h"

namespace {

// A dealt four-seat round whose other seats are server robots.
std::shared_ptr<mj::SeatData> weakRound() {
  pf::Table players = pf::Table::array();
  for (int uid : {1000001, 11, 12, 13}) players.push_back({{"uid", uid}, {"isRobot", uid != 1000001}, {"gold", 50000}});
  const pf::Table gameRoom = {{"room", {{"hall", 202}, {"room", 2022}, {"base", 2000}, {"actionTime", 15}}},
                              {"players", players}};
  const mj::SeatVariant* variant = mj::SeatVariantRegistry::find(2);
  pf::Table table = mj::SeatLocalGame::createSingleGame(*variant, 1000001, gameRoom);
  table["needDeal"] = true;
  return variant->create(table);
}

void BM_SaveFourSeatWeakGame(benchmark::State& state) {
  static const bool hosted =
      (mj::AppRulesHost::bind(), pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/res/"), true);
  (void)hosted;
  mj::loadMsgManager();
  pf::Director::reset();
  // On a memory file system where there is one, so that the disk's flush does not hide the client's
  // own work (the save flushes the file for durability).
  const std::filesystem::path folder =
      std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
  const std::string file = (folder / "mjbench-weak-seat.dat").string();
  mj::SeatWeakGameStore store(file);
  const auto round = weakRound();
  auto& scheduler = pf::Director::getInstance().getScheduler();
  for (auto _ : state) {
    store.saveWeakGame(round->toTable());
    scheduler.update(0.11f);  // the delayed save writes the file
  }
  state.SetLabel(std::to_string(std::filesystem::file_size(file)) + " bytes");
  std::filesystem::remove(file);
  pf::Director::reset();
}
BENCHMARK(BM_SaveFourSeatWeakGame)->Unit(benchmark::kMicrosecond);

}  // namespace
