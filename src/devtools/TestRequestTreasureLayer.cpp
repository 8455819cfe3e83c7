/*
 * Two buttons ask the treasure manager for progress and award, and two listeners toast the
 * answers. The info answer supplies only the code; the progress is read from the manager.
 */
#include "devtools/TestRequestTreasureLayer.h"

#include <cstdio>
#include <cstdlib>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/models/treasure/TreasureManager.h"

namespace mj {

std::shared_ptr<TestRequestTreasureLayer> TestRequestTreasureLayer::create() {
  return TestLayerBase::make<TestRequestTreasureLayer>();
}

void TestRequestTreasureLayer::buildContent() {
  // A function rather than a value, so each tap uses the uid stored at that moment.
  auto uid = [] { return static_cast<int>(storedUid()); };
  addButton("获取宝箱任务信息", [uid] { gMgr().getTreasureManager()->requestTreasureInfo(uid()); });
  addButton("获取宝箱任务奖励",
            [uid] { gMgr().getTreasureManager()->requestTreasureAward(uid(), k2ClassicHall, k2ClassicHall); });
  layoutColumn(80);
  listen("responseTreasureInfo", [](const BusPayload& payload) {
    const std::string code = codeText(payload.data);
    char text[160];
    // A code of "nil", a code that is not a number and an absent progress all print as 0. snprintf
    // cuts the text at the buffer's size instead of overrunning it.
    std::snprintf(text, sizeof text, "获得进度：code=%d. 进度＝%d", code == "nil" ? 0 : std::atoi(code.c_str()),
                  gMgr().getTreasureManager()->getProgress().value_or(0));
    toast(text);
  });
  listen("responseTreasureAward", [](const BusPayload& payload) { toast("领取宝箱任务奖励：code=" + codeText(payload.data)); });
}

}  // namespace mj
