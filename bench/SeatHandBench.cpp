// One animation tick of a seat's throw: the seat hand with all eight adornments and its thrown-tile
// hand, both of the default skin at the own seat in hand mode 2 (the longest bottom throw).
#include <benchmark/benchmark.h>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "ui/views/game/seat/bottom/BottomHandNode.h"
#include "platform/base/PlatformLog.h"
#include "platform/files/FileUtils.h"
#include "support/SourceTree.h"

namespace {

void BM_SeatHandTick(benchmark::State& state) {
  auto& files = pf::FileUtils::getInstance();
  for (const char* folder : {"", "res/", "res/texture/", "res/equip/"}) files.addSearchPath(std::string(MJ_SOURCE_DIR + "/") + folder, true);
  const std::vector<int> adorns = {3101, 3102, 3103, 3104, 3105, 3201, 3202, 3203};
  auto seat = mj::HandNodeBase::create<mj::BottomHandNode>({.id = 1, .adorns = adorns, .isHideCard = true});
  auto thrown = mj::HandNodeBase::create<mj::BottomHandNode>({.id = 1, .adorns = adorns, .isHideHand = true});
  auto slot = mj::CardNode::create(nullptr, pf::Table{{"state", 23}});
  for (auto& hand : {seat, thrown}) hand->setMode(mj::kHandMode2);
  thrown->setWillOutCardNode(*slot, mj::CardData::create(5));
  for (auto _ : state) {
    seat->update(0);
    thrown->update(0);
    benchmark::DoNotOptimize(seat->getCurrentFrame());
  }
  state.counters["adornments"] = static_cast<double>(seat->getAdornIds().size());
  mj::resetManagerRegistry();
}
BENCHMARK(BM_SeatHandTick)->Unit(benchmark::kMicrosecond);

}  // namespace
