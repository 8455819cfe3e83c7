// Reloading all four seats' tile views (hands, melds, discards: about 240 tile views) from an
// unchanged round model, as the table screen does after every action; and the views a throw adds.
#include <benchmark/benchmark.h>

#include <functional>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "ui/views/game/seat/bottom/BottomHandNode.h"
#include "ui/views/game/seat/bottom/BottomPlayerCardsNode.h"
#include "ui/views/game/seat/left/LeftHandNode.h"
#include "ui/views/game/seat/left/LeftPlayerCardsNode.h"
#include "ui/views/game/seat/right/RightPlayerCardsNode.h"
#include "ui/views/game/seat/top/TopPlayerCardsNode.h"
#include "platform/files/FileUtils.h"
#include "support/SourceTree.h"

namespace {

// Publishes one made-up round to the seat manager, fills four side views from it, and times either
// refilling them all or a single throw on the left side. Views and players are paired by index
// alone: entry 0 of this list is the bottom seat, then right, top and left, so this order and that
// of the seats vector must change together. The tree-walking counters then tell whether the views
// are being reused or are piling up.
const std::vector<int> kUids = {1000001, 1000002, 1000003, 1000004};

pf::Table roundTable() {
  pf::Table players = pf::Table::array(), cards = pf::Table::array();
  // Tiles come off a wall of the 34 kinds four times over, so that the table never shows a tile
  // more often than a set holds (the seat driver refuses such a deal).
  int next = 0;
  // The counter is captured by reference and runs on across seats: the first hand gets 1 to 13,
  // its discards 14 to 27, and the second hand starts at 28 and wraps after 34 to 1. Four seats
  // draw 4 * 27 = 108 tiles, so kinds 1 to 6 come up four times and the others three.
  const auto draw = [&next] { return 1 + next++ % 34; };
  for (std::size_t i = 0; i < kUids.size(); ++i) {
    pf::Table outs = pf::Table::array();
    std::vector<int> hand;
    for (int k = 0; k < 13; ++k) hand.push_back(draw());
    for (int k = 0; k < 14; ++k) outs.push_back({{"card", draw()}, {"status", 0}});
    players.push_back({{"uid", kUids[i]}, {"isRobot", false}, {"online", true}});
    cards.push_back({{"uid", kUids[i]}, {"ready", true}, {"handList", hand}, {"outList", outs}});
  }
  return {{"bid", kUids[0]},
          {"status", mj::kSeatPlaying},
          {"gameId", 99},
          {"room", {{"hall", 202}, {"room", 1}, {"base", 1}, {"gameType", mj::kGuoBiaoDaZhongGame}}},
          {"players", players},
          {"playerCards", cards},
          {"lastAction", {{"action", mj::MjAction::kGameStart}, {"number", 1}}}};
}

// Counts only tile nodes that hold card data, so it can be lower than the tile count of
// countNodes, which includes empty ones.
int countShown(const pf::Node& node) {
  const auto* tile = dynamic_cast<const mj::CardNode*>(&node);
  int n = tile && tile->getCardData() ? 1 : 0;
  for (const auto& child : node.getChildren()) n += countShown(*child);
  return n;
}

// With tilesOnly the cast test adds 1 or 0, otherwise every node adds 1, the root included.
int countNodes(const pf::Node& node, bool tilesOnly) {
  int n = tilesOnly ? dynamic_cast<const mj::CardNode*>(&node) != nullptr : 1;
  for (const auto& child : node.getChildren()) n += countNodes(*child, tilesOnly);
  return n;
}

struct Table {
  std::vector<std::shared_ptr<mj::PlayerCardsNodeBase>> seats;
  Table() {
    auto& files = pf::FileUtils::getInstance();
    for (const char* folder : {"", "res/", "res/texture/", "res/equip/"}) files.addSearchPath(std::string(MJ_SOURCE_DIR + "/") + folder, true);
    // The round must be published before the first reload, which reads it back from the manager.
    mj::gMgr().getSeatManager()->onPublishStart(roundTable());
    seats = {mj::PlayerCardsNodeBase::create<mj::BottomPlayerCardsNode>(), mj::PlayerCardsNodeBase::create<mj::RightPlayerCardsNode>(),
             mj::PlayerCardsNodeBase::create<mj::TopPlayerCardsNode>(), mj::PlayerCardsNodeBase::create<mj::LeftPlayerCardsNode>()};
    for (const auto& seat : seats) seat->setSelfInSeat(true);
  }
  // The registry is global, so it is reset here to keep this round out of the next benchmark.
  ~Table() { mj::resetManagerRegistry(); }
  void reload() {
    const auto round = mj::gMgr().getSeatManager()->getSeatData();
    for (std::size_t i = 0; i < seats.size(); ++i) seats[i]->resetData(round->getPlayerCardsDataWithUid(kUids[i]));
  }
  int count(bool tilesOnly) const {
    int n = 0;
    for (const auto& seat : seats) n += countNodes(*seat, tilesOnly);
    return n;
  }
};

void BM_ReloadFourSides(benchmark::State& state) {
  Table table;
  table.reload();
  // Taken after a first reload, so the views built by that one are not counted as created by the
  // timed ones.
  const int before = table.count(false);
  for (auto _ : state) table.reload();
  state.counters["tileViews"] = table.count(true);
  int shown = 0;
  for (const auto& seat : table.seats) shown += countShown(*seat);
  state.counters["tilesShown"] = shown;
  // Net growth over all iterations together, not per reload; 0 means the trees kept their size.
  state.counters["nodesCreated"] = table.count(false) - before;
}
BENCHMARK(BM_ReloadFourSides)->Unit(benchmark::kMicrosecond);

void BM_ThrowAddsOneTileView(benchmark::State& state) {
  Table table;
  table.reload();
  auto& left = *table.seats[3];
  left.setHandNode(mj::HandNodeBase::create<mj::LeftHandNode>({.id = 1, .isHideCard = true}));
  int added = 0;
  for (auto _ : state) {
    const int before = table.count(true);
    left.playHandOutCardAnim(mj::CardData::create(9), nullptr);
    // Measured before removeCard, and overwritten each time, so the counter reports the last throw
    // alone.
    added = table.count(true) - before;
    left.getOutCardsNode()->getHandNodeCardAnim()->removeCard();
  }
  state.counters["tileViewsAdded"] = added;
}
BENCHMARK(BM_ThrowAddsOneTileView)->Unit(benchmark::kMicrosecond);

}  // namespace
