// The private table of a full friend room in the middle of a hand, its controller on screen: four
// seated players, two onlookers in the bar and a chat line in the log. One burst of 20 room pushes
// in a frame (each redraws the room) must come down to one reload of the root; and one frame of the
// whole screen through the software renderer at 1138 × 640 (aim: well under 16 ms).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/HandConfig.h"
#include "services/models/chat/ChatData.h"
#include "services/models/private/PrivatePlayerData.h"
#include "services/network/ProtoConfig.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "ui/controllers/PrivateTableController.h"
#include "ui/views/private/table/PrivateTableRootLayer.h"
#include "platform/base/PlatformLog.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/files/FileUtils.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "support/BenchTableWorld.h"
#include "support/HandNotation.h"

namespace {

constexpr int kOwn = 1000001;
constexpr int kHost = 1000011;
constexpr float kFrame = 1.0f / 60;

pf::Table player(int uid, const char* nickname, int position) {
  return {{"uid", uid}, {"nickname", nickname}, {"gold", 5000}, {"position", position}, {"online", true}, {"atroom", true}};
}

// Hands of the loopback referee's wall, the own seat second.
pf::Table seatTable(const std::vector<int>& uids) {
  const std::vector<std::vector<int>> hands = {testsupport::ids("2s 3s 4s 5s 6s 7s 2t 3t 4t 5t 6t Z Z"),
                                               testsupport::ids("8s 8s 9s 9s 7t 7t E E S S W W B N"),
                                               testsupport::ids("1s 1s 1s 2s 3s 4s 5s 6s 7s 8t 8t 8t Z"),
                                               testsupport::ids("1w 1w 1w 2w 3w 4w 5w 6w 7w 8w 9w 9w 9w")};
  pf::Table players = pf::Table::array();
  pf::Table cards = pf::Table::array();
  for (std::size_t i = 0; i < uids.size(); ++i) {
    players.push_back({{"uid", uids[i]}, {"online", true}, {"position", static_cast<int>(i) + 1}});
    cards.push_back({{"uid", uids[i]}, {"ready", true}, {"handList", hands[i]},
                     {"outList", pf::Table::array({{{"card", testsupport::tileId("F")}, {"status", 0}}})}});
  }
  return {{"bid", uids[0]},
          {"status", 2},
          {"gameId", 9001},
          {"room", {{"hall", 0}, {"room", 4021}, {"base", 1}, {"playerCount", 4}, {"gameType", 2}}},
          {"players", players},
          {"playerCards", cards},
          {"lastAction", {{"uid", uids[1]}, {"action", 2}, {"cards", {testsupport::tileId("N")}}, {"number", 3}, {"nextUids", {uids[1]}}}}};
}

struct PrivateTable {
  testsupport::BenchTableWorld world{"mjbench_private_table"};
  pf::ScenePtr scene;
  std::shared_ptr<mj::PrivateTableController> controller;

  PrivateTable() {
    mj::VKData()[mj::kUid] = kOwn;
    pf::Director::getInstance().setFrameSize(pf::Size(1138, 640));
    auto rooms = mj::gMgr().getPrivateManager();
    rooms->initPublishListener();
    mj::gMgr().getSeatManager()->initPublishListener();
    controller = mj::ControllerBase::create<mj::PrivateTableController>();
    fillRoom(*rooms);
    scene = pf::Scene::create();
    scene->addChild(controller);
    pf::Director::getInstance().runWithScene(scene);
    for (int i = 0; i < 10; ++i) pf::Director::getInstance().mainLoopStep(kFrame);
    mj::sendMsg(mj::ON_SEAT_START, pf::Table{{"data", seatTable({kHost, kOwn, kHost + 1, kHost + 2})}});
    mj::gMgr().getSeatManager()->getSeatData()->setNeedDeal(false);
    mj::sendMsg("onPublishPrivateChat",
                pf::Table{{"data", {{"uid", kHost}, {"content", {{"type", mj::ChatData::kChat}, {"tagId", 0}, {"content", "快点吧"}}}}}});
    for (int i = 0; i < 120; ++i) pf::Director::getInstance().mainLoopStep(kFrame);
  }
  static void fillRoom(mj::PrivateManager& rooms) {
    rooms.setHostId(kHost);
    rooms.setRoomStatus(mj::PrivateRoomStatus::kPlay);
    const char* names[] = {"房主", "雀神", "牌友2", "牌友3"};
    for (int i = 0; i < 4; ++i) rooms.addPlayerData(mj::PrivatePlayerData::create(player(i == 1 ? kOwn : kHost + (i == 0 ? 0 : i - 1), names[i], i + 1)));
    rooms.addPlayerData(mj::PrivatePlayerData::create(player(kHost + 5, "看客甲", 5)));
    rooms.addPlayerData(mj::PrivatePlayerData::create(player(kHost + 6, "看客乙", 5)));
  }
  ~PrivateTable() {
    controller.reset();
    scene.reset();
  }
};

// Each push the room sends while a seat's state changes: the manager mirrors it and the controller
// redraws the room; the root coalesces the redraws of a frame into one.
void BM_PrivateTwentyRoomPushesOneFrame(benchmark::State& state) {
  PrivateTable table;
  auto root = table.controller->getTableRootLayer();
  const int before = root->getImmediateReloadCount();
  int frames = 0;
  for (auto _ : state) {
    for (int i = 0; i < 20; ++i) {
      mj::sendMsg(i % 2 ? "onPublishPrivatePlayerStatus" : "onPublishPrivateSettingGameInfo", pf::Table{{"data", pf::Table::object()}});
    }
    pf::Director::getInstance().mainLoopStep(kFrame);
    ++frames;
  }
  state.counters["reloadsPerFrame"] = static_cast<double>(root->getImmediateReloadCount() - before) / std::max(1, frames);
}
BENCHMARK(BM_PrivateTwentyRoomPushesOneFrame)->Unit(benchmark::kMicrosecond);

void BM_PrivateTableFrame(benchmark::State& state) {
  PrivateTable table;
  auto renderer = pf::SdlRenderer::createOffscreen(1138, 640);
  pf::SceneRenderer::drawFrame(*renderer, *table.scene);  // uploads and first text rendering
  for (auto _ : state) {
    pf::Director::getInstance().mainLoopStep(kFrame);
    pf::SceneRenderer::drawFrame(*renderer, *table.scene);
  }
  state.counters["draws"] = renderer->drawCalls();
  state.counters["onlookers"] = mj::gMgr().getPrivateManager()->getCountInWatch();
}
BENCHMARK(BM_PrivateTableFrame)->Unit(benchmark::kMillisecond);

}  // namespace
