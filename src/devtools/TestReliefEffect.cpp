#include "devtools/TestReliefEffect.h"

#include "platform/base/Random.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "services/models/alert/AlertManager.h"

namespace mj {

std::shared_ptr<TestReliefEffect> TestReliefEffect::create() { return TestLayerBase::make<TestReliefEffect>(); }

pf::Table TestReliefEffect::sampleOffer() {
  pf::Table items = pf::Table::array();
  for (long long count : {3000, 4000, 2000, 5000}) items.push_back({{"id", ItemId::kBean}, {"count", count}});
  return {{"didAwardTimes", 2},
          {"maxAwardTimes", 5},
          {"index", pf::random().next(1, 4)},
          {"awardData", {{"items", items}}}};
}

void TestReliefEffect::buildContent() {
  auto alerts = gMgr().getAlertManager();
  const auto row = alerts ? alerts->getAlertData(AlertId::kBeanRelief) : std::nullopt;
  // Without a dialog number the dialog claims no relief: the sample must not credit real beans.
  AlertViewArgs args;
  args.params = {{"info", row.value_or(pf::Table::object())}, {"data", sampleOffer()}};
  relief_ = ReliefAlertLayer::create(args);
  if (relief_) addChild(relief_, 5);
}

}  // namespace mj
