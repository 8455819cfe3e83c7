/*
 * Each button sends one request for the stored uid, read again at every tap, and the matching
 * answer event is toasted under the same title as the button that asked.
 */
#include "devtools/TestRequestReliefLayer.h"

#include "services/ManagerRegistry.h"
#include "services/models/relief/ReliefManager.h"

namespace mj {

std::shared_ptr<TestRequestReliefLayer> TestRequestReliefLayer::create() {
  return TestLayerBase::make<TestRequestReliefLayer>();
}

void TestRequestReliefLayer::buildContent() {
  addButton("获取救济信息", [] { gMgr().getReliefManager()->requestReliefInfo(storedUid()); });
  addButton("领取救济", [] { gMgr().getReliefManager()->requestReliefAward(storedUid()); });
  layoutColumn(80);
  listenWithCodeToast("responseReliefInfo", "获取救济信息");
  listenWithCodeToast("responseRelief", "领取救济");
}

}  // namespace mj
