/*
 * The button only sends the request; the answer event's payload is ignored, and the listener reads
 * the text from the notice manager, so the manager must hold the notice by then.
 */
#include "devtools/TestRequestNoticeLayer.h"

#include "services/ManagerRegistry.h"
#include "services/models/notice/NoticeManager.h"

namespace mj {

std::shared_ptr<TestRequestNoticeLayer> TestRequestNoticeLayer::create() {
  return TestLayerBase::make<TestRequestNoticeLayer>();
}

void TestRequestNoticeLayer::buildContent() {
  addButton("获取公告信息", [] { gMgr().getNoticeManager()->requestNoticeInfo(storedUid()); });
  layoutColumn(80);
  listen("responseNoticeInfo", [](const BusPayload&) {
    auto notice = gMgr().getNoticeManager()->getNoticeData();
    // With no notice held nothing is toasted, while a notice with empty text shows "nil".
    if (!notice) return;
    const std::string content = notice->getContent();
    toast(content.empty() ? "nil" : content);
  });
}

}  // namespace mj
