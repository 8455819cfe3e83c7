#include "devtools/TestRequestAchievementLayer.h"

#include "services/ManagerRegistry.h"
#include "services/models/achievement/AchievementManager.h"

namespace mj {

std::shared_ptr<TestRequestAchievementLayer> TestRequestAchievementLayer::create() {
  return TestLayerBase::make<TestRequestAchievementLayer>();
}

void TestRequestAchievementLayer::buildContent() {
  addButton("获取成就信息", [] { gMgr().getAchievementManager()->requestAchievementInfo(storedUid()); });
  addButton("领取成就", [] { gMgr().getAchievementManager()->requestAchievementAward(storedUid(), 1); });
  layoutColumn(80);
  listenWithCodeToast("responseAchievementInfo", "获取成就信息");
  listenWithCodeToast("responseAchievementAward", "领取成就");
}

}  // namespace mj
