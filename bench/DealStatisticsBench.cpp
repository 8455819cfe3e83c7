// One step of the random-deal statistics, as it runs inside a frame: the luck inputs stored, one
// round's deal ids and robot levels drawn, the counts and the eleven result lines rebuilt
// (target: p99 under 2 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "platform/base/BuildConfig.h"
#include "support/ResourcePaths.h"

#if !MJ_IS_RELEASE
#include "app/AppRulesHost.h"
#include "devtools/TestDealRandomLayer.h"

namespace {

double p99(const std::vector<double>& values) {
  std::vector<double> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  return sorted.empty() ? 0 : sorted[static_cast<std::size_t>(0.99 * static_cast<double>(sorted.size() - 1))];
}

void BM_DealStatisticsStep(benchmark::State& state) {
  mj::AppRulesHost::bind();
  testsupport::useSourceResources();
  auto layer = mj::TestDealRandomLayer::create();
  layer->getBoxes()[0]->setText("-8");
  layer->getBoxes()[3]->setText("1000000");
  layer->start();
  layer->stop();  // the bench drives the steps itself
  for (auto _ : state) layer->tick();
  benchmark::DoNotOptimize(layer->getCurrentTimes());
}
BENCHMARK(BM_DealStatisticsStep)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(200)
    ->ComputeStatistics("p99", p99)
    ->ReportAggregatesOnly(true);

}  // namespace
#endif
