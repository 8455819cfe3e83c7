#include "devtools/TestRequestMarqueeLayer.h"

#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/models/marquee/MarqueeManager.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/ScreenContext.h"
#include "ui/uikit/AlertRootLayer.h"

namespace mj {

std::shared_ptr<TestRequestMarqueeLayer> TestRequestMarqueeLayer::create() {
  return TestLayerBase::make<TestRequestMarqueeLayer>();
}

void TestRequestMarqueeLayer::buildContent() {
  addButton("获取跑马灯信息", [] { gMgr().getMarqueeManager()->requestMarqueeInfo(storedUid()); });
  layoutColumn(80);
  listen("responseMarqueeInfo", [](const BusPayload&) {
    const auto& texts = gMgr().getMarqueeManager()->getContentArr();
    if (texts.empty()) return;
    std::string message;
    for (const std::string& text : texts) message += (message.empty() ? "" : "\n") + text;
    auto screen = app() ? app()->getScreen() : nullptr;
    if (auto alerts = screen ? screen->getAlertRootLayer() : nullptr) {
      alerts->addAlertLayer({{"title", "收到跑马灯信息"},
                             {"msg", message},
                             {"enableBack", true},
                             {"enableOutside", true},
                             {"needCloseBtn", true},
                             {"rightBtnTitle", "确   定"},
                             {"rightBtnType", kOrangeButton}});
    }
  });
}

}  // namespace mj
