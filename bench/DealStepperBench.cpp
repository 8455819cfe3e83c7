// One step of a deal-model stepper, as it runs inside a frame: a fresh draw of a model, every
// decomposition of the drawn hand and the scoring report of each (target: p99 under 2 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "platform/base/BuildConfig.h"
#include "support/ResourcePaths.h"

#if !MJ_IS_RELEASE
#include "app/AppRulesHost.h"
#include "rules/mahjongLogic/MjPointConfig.h"
#include "table/seat/mjDaZhong/DaZhongDealCardManager.h"
#include "devtools/TestPointReport.h"

namespace {

using namespace mj;

double p99(const std::vector<double>& values) {
  std::vector<double> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  return sorted.empty() ? 0 : sorted[static_cast<std::size_t>(0.99 * static_cast<double>(sorted.size() - 1))];
}

void BM_DealStepperStep(benchmark::State& state) {
  AppRulesHost::bind();
  testsupport::useSourceResources();
  MjPointConfig::getRows();
  DaZhongDealCardManager manager;
  const auto& models = manager.getAllModel();
  if (models.empty()) {
    state.SkipWithError("no deal models");
    return;
  }
  std::size_t index = 0;
  for (auto _ : state) {
    const auto& model = models[index++ % models.size()];
    const CardDataArr hand = CardData::createArr(manager.getCardIdListWithModel(*model));
    benchmark::DoNotOptimize(TestPointReport::report(TestPointFamily::kGuoBiao, {}, hand));
  }
}
BENCHMARK(BM_DealStepperStep)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(200)
    ->ComputeStatistics("p99", p99)
    ->ReportAggregatesOnly(true);

}  // namespace
#endif
