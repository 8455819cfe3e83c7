#include "devtools/TestVersionUpdateAlertLayer.h"

#include "platform/engine/Director.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/ScreenContext.h"
#include "ui/uikit/AlertRootLayer.h"

namespace mj {

std::shared_ptr<TestVersionUpdateAlertLayer> TestVersionUpdateAlertLayer::create() {
  return TestLayerBase::make<TestVersionUpdateAlertLayer>();
}

pf::Table TestVersionUpdateAlertLayer::updateRow() {
  return {{"title", "版本更新"},
          {"msg", "发现新版本，更新后可体验新的玩法与活动。是否现在更新？"},
          {"alignment", "左对齐"},
          {"leftBtnTitle", "稍后再说"},
          {"leftBtnType", 1},
          {"rightBtnTitle", "立即更新"},
          {"rightBtnType", 3},
          {"needCloseBtn", true},
          {"enableBack", true},
          {"enableOutside", false}};
}

void TestVersionUpdateAlertLayer::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  auto button = getButton(kTitle, 32);
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button->setPosition(screen.width / 2 - 100, screen.height / 2 + 120);
  std::weak_ptr<TestVersionUpdateAlertLayer> weak =
      std::static_pointer_cast<TestVersionUpdateAlertLayer>(shared_from_this());
  button->setClickedListener([weak](VKButton&, bool) {
    if (auto self = weak.lock()) self->showUpdateAlert();
  });
  addChild(button, 2);
}

NormalAlertLayerPtr TestVersionUpdateAlertLayer::showUpdateAlert() {
  auto screen = app() ? app()->getScreen() : nullptr;
  auto alerts = screen ? screen->getAlertRootLayer() : nullptr;
  auto alert = alerts ? alerts->addAlertLayer(updateRow()) : nullptr;
  if (alert) alert->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  return alert;
}

void TestVersionUpdateAlertLayer::alertDidClickedLeft(AlertLayerBase& alert, VKButton&) {
  const auto keep = alert.shared_from_this();
  showUpdateAlert();
  alert.hide(false);
}

void TestVersionUpdateAlertLayer::alertDidClickedRight(AlertLayerBase& alert, VKButton&) {
  const auto keep = alert.shared_from_this();
  showUpdateAlert();
  alert.hide(false);
}

void TestVersionUpdateAlertLayer::alertDidClickedClose(AlertLayerBase& alert, pf::Node*) { alert.hide(false); }

}  // namespace mj
