/*
 * Steps through the text-dialog table with one shared position. The button and the left and right
 * answers all go through showNextAlert, which advances the position, adds the dialog to the
 * screen's alert layer and makes this window its target, so the next answer comes back here.
 */
#include "devtools/TestAlertLayer.h"

#include "platform/engine/Director.h"
#include "services/configs/fromExcel/AlertConfig.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/ScreenContext.h"
#include "ui/uikit/AlertRootLayer.h"

namespace mj {

namespace {
int position = 0;
}  // namespace

std::shared_ptr<TestAlertLayer> TestAlertLayer::create() { return TestLayerBase::make<TestAlertLayer>(); }

int TestAlertLayer::getPosition() { return position; }
void TestAlertLayer::resetPosition() { position = 0; }

void TestAlertLayer::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  auto button = getButton(kTitle, 32);
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button->setPosition(screen.width / 2 - 100, screen.height / 2 + 120);
  std::weak_ptr<TestAlertLayer> weak = std::static_pointer_cast<TestAlertLayer>(shared_from_this());
  button->setClickedListener([weak](VKButton&, bool) {
    if (auto self = weak.lock()) self->showNextAlert();
  });
  addChild(button, 2);
}

NormalAlertLayerPtr TestAlertLayer::showNextAlert() {
  // An empty table returns before the position changes, which also keeps the index below valid.
  const auto& rows = AlertConfig().get().rows();
  if (rows.empty()) return nullptr;
  // With three rows the position runs 1, 2, 3, 1. It moves on even if no alert layer is there to
  // show the row.
  position = position + 1 > static_cast<int>(rows.size()) ? 1 : position + 1;
  auto screen = app() ? app()->getScreen() : nullptr;
  auto alerts = screen ? screen->getAlertRootLayer() : nullptr;
  auto alert = alerts ? alerts->addAlertLayer(rows[static_cast<std::size_t>(position - 1)]) : nullptr;
  if (alert) alert->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  return alert;
}

void TestAlertLayer::alertDidClickedLeft(AlertLayerBase& alert, VKButton&) {
  // Holds the dialog until hide has run, whatever happens to it while the next one is added.
  const auto keep = alert.shared_from_this();
  showNextAlert();
  alert.hide(false);
}

void TestAlertLayer::alertDidClickedRight(AlertLayerBase& alert, VKButton&) {
  const auto keep = alert.shared_from_this();
  showNextAlert();
  alert.hide(false);
}

// Closing shows no further row; the position stays, so the button continues with the row after
// this one.
void TestAlertLayer::alertDidClickedClose(AlertLayerBase& alert, pf::Node*) { alert.hide(false); }

}  // namespace mj
