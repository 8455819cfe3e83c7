// The table screen in the middle of a single-play hand: four hands, fourteen discards and two melds
// a side, the compass counting down and the claim menu out for the own seat. One frame of it through
// the software renderer at 1138 × 640, and one immediate reload of the table from the round model.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/HandConfig.h"
#include "table/games/gameSingle/GameSingleManager.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "rules/mahjongLogic/MjAction.h"
#include "services/models/user/UserManager.h"
#include "services/network/ProtoConfig.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "ui/views/game/table/GameSingleRootLayer.h"
#include "platform/base/PlatformLog.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/files/FileUtils.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "support/BenchTableWorld.h"

namespace {

constexpr int kClaimed = 2;  // the two of characters: the own seat holds two, the left seat lets one go

// Hands, melds and discards for the four seats from one set of 136 tiles: each seat two pungs (of
// honours first), seven tiles in hand and fourteen discards; the own hand holds a pair of kClaimed.
void dealMidHand(pf::Table& table) {
  std::array<int, 35> left{};
  for (int id = 1; id <= 34; ++id) left[id] = 4;
  auto take = [&left](int id) {
    --left[id];
    return id;
  };
  auto any = [&left, &take]() {
    for (int id = 34; id >= 1; --id)
      if (left[id] > 0 && id != kClaimed) return take(id);
    return 0;
  };
  int pungKind = 28;
  const int own = mj::gMgr().getGameSingleManager()->getSeatData()->getSelfUid();
  const auto ownLeft = mj::gMgr().getGameSingleManager()->getSeatData()->getUidWithDirection(mj::kLeftIndex);
  for (auto& seat : table["playerCards"]) {
    const int uid = seat["uid"];
    pf::Table pairs = pf::Table::array();
    for (int p = 0; p < 2; ++p, ++pungKind) {
      const int kind = pungKind <= 34 ? pungKind : pungKind - 34;
      pairs.push_back({{"action", mj::MjAction::kPeng}, {"cards", {take(kind), take(kind), take(kind)}}, {"uid", uid},
                       {"fromUid", own == uid ? ownLeft.value_or(0) : own}});
    }
    seat["pairList"] = pairs;
    std::vector<int> hand;
    if (uid == own) hand = {take(kClaimed), take(kClaimed)};
    while (hand.size() < 7) hand.push_back(any());
    seat["handList"] = hand;
    seat.erase("draw");
    seat.erase("dealCards");
    pf::Table outs = pf::Table::array();
    for (int k = 0; k < 13; ++k) outs.push_back({{"card", any()}, {"status", 0}});
    outs.push_back({{"card", uid == ownLeft ? take(kClaimed) : any()}, {"status", 0}});
    seat["outList"] = outs;
  }
  table["lastAction"] = {{"uid", ownLeft.value_or(0)}, {"action", mj::MjAction::kDiscard}, {"cards", {kClaimed}},
                         {"number", 60}, {"nextUids", {own}}};
}

struct PlayingTable {
  testsupport::BenchTableWorld world{"mjbench_table_frame"};
  pf::ScenePtr scene;
  std::shared_ptr<mj::GameSingleRootLayer> root;

  PlayingTable() {
    mj::gMgr().getSeatManager()->initPublishListener();
    scene = pf::Scene::create();
    pf::Director::getInstance().runWithScene(scene);
    pf::Director::getInstance().mainLoopStep(0);
    mj::gMgr().getUserManager()->setBean(40000);
    auto single = mj::gMgr().getGameSingleManager();
    single->enterRoomWithId(102, 1023, false);
    single->startGame();
    pf::Table table = single->getSeatData()->toTable();
    dealMidHand(table);
    mj::sendMsg(mj::ON_SEAT_START, pf::Table{{"data", table}});
    single->getSeatData()->setNeedDeal(false);
    root = mj::LayerBase::create<mj::GameSingleRootLayer>(single);
    root->initLayout();
    scene->addChild(root);
    root->immediateReloadData(false);
    root->getSeatLayer()->startActionTick(mj::kBottomIndex);
    // The claim menu slides in.
    for (int i = 0; i < 20; ++i) pf::Director::getInstance().mainLoopStep(0.05f);
  }
  ~PlayingTable() {
    root.reset();
    scene.reset();
  }
};

void BM_TableFrame(benchmark::State& state) {
  PlayingTable table;
  auto renderer = pf::SdlRenderer::createOffscreen(1138, 640);
  pf::SceneRenderer::drawFrame(*renderer, *table.scene);  // uploads and first text rendering
  for (auto _ : state) pf::SceneRenderer::drawFrame(*renderer, *table.scene);
  state.counters["draws"] = renderer->drawCalls();
  state.counters["menuShown"] = table.root->getSeatLayer()->getActionMenuNode()->getButtons().size();
}
BENCHMARK(BM_TableFrame)->Unit(benchmark::kMillisecond);

// The seat layer's immediate reload: overlay, compass, the four sides, the claim menu and the bar.
void BM_TableImmediateReload(benchmark::State& state) {
  PlayingTable table;
  auto& seat = *table.root->getSeatLayer();
  for (auto _ : state) seat.immediateReloadData(false);
  int melds = 0;
  for (int direction : {mj::kBottomIndex, mj::kRightIndex, mj::kTopIndex, mj::kLeftIndex}) {
    for (const auto& meld : seat.getPlayerCardsNode(direction)->getPairListNode()->getPairNodeArr()) melds += meld->getPairData() != nullptr;
  }
  state.counters["melds"] = melds;
}
BENCHMARK(BM_TableImmediateReload)->Unit(benchmark::kMicrosecond);

}  // namespace
