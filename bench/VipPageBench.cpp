// Filling one level page of the VIP window: the two rich labels of a level's rights in their
// scroll view. Target: under 2 ms a page, so a page turn never stalls a frame.
#include <benchmark/benchmark.h>

#include "services/ManagerRegistry.h"
#include "services/models/vip/VipManager.h"
#include "services/utils/MsgManager.h"
#include "ui/views/vip/VipDetailPageView.h"
#include "support/BenchSceneWorld.h"

namespace {

// One iteration makes the page view with all eight levels and fills the top level's page, whose
// texts are the longest.
void BM_VipLevelPageFill(benchmark::State& state) {
  testsupport::BenchSceneWorld world({"", "res/"}, 1);
  mj::loadMsgManager();
  const auto& records = mj::gMgr().getVipManager()->getAllVipData();
  for (auto _ : state) {
    state.PauseTiming();
    auto pages = std::make_shared<mj::VipDetailPageView>();
    pages->setDetailPages(records, 0);
    state.ResumeTiming();
    pages->insertPageContent(7);
    benchmark::DoNotOptimize(pages->isFilled(7));
  }
}
BENCHMARK(BM_VipLevelPageFill)->Unit(benchmark::kMillisecond);

}  // namespace
