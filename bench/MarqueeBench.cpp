// The marquee's two hot paths. The strip asks for the count of waiting texts on every frame while it
// scrolls (target: under 50 ns with 1,000 texts queued). A client boast fills a template from
// outside text that is escaped first (target: under 5 µs per fill).
#include <benchmark/benchmark.h>

#include "services/ManagerRegistry.h"
#include "services/models/marquee/MarqueeManager.h"
#include "services/utils/MsgManager.h"
#include "platform/engine/Director.h"
#include "support/ResourcePaths.h"

namespace {

std::shared_ptr<mj::MarqueeManager> freshMarquee() {
  mj::loadMsgManager();
  pf::Director::reset();
  mj::resetManagerRegistry();
  testsupport::useSourceResources();  // the template table, as the client reads it
  return mj::gMgr().getMarqueeManager();
}

void BM_MarqueeMessageCountWith1000Texts(benchmark::State& state) {
  auto marquee = freshMarquee();
  for (int i = 0; i < 1000; ++i) marquee->addInfo("第" + std::to_string(i) + "条<div fontcolor=#ff0000>消息</div>");
  for (auto _ : state) benchmark::DoNotOptimize(marquee->getMessageCount());
  mj::resetManagerRegistry();
}
BENCHMARK(BM_MarqueeMessageCountWith1000Texts);

void BM_MarqueeTemplateFillWithEscaping(benchmark::State& state) {
  auto marquee = freshMarquee();
  const pf::Table values{{"nickname", "<b>雀神</b>无敌"}, {"hallName", "经典<场>"}, {"gold", 1234567}};
  marquee->getMarqueeRealConfigDict();  // the table is read once, before the fills
  for (auto _ : state) benchmark::DoNotOptimize(marquee->getMarqueeRealData(6, values));
  mj::resetManagerRegistry();
}
BENCHMARK(BM_MarqueeTemplateFillWithEscaping);

}  // namespace
