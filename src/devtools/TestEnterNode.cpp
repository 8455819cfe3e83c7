/*
 * Puts a small movable tab on the screen and turns touches into a fade, a drag or the test menu.
 * build() makes the nodes, and onEnter() registers one listener on the full-screen touch node; its
 * callbacks lead to touchBegan(), touchMoved() and touchEnded(), which share dragging_. A tap ends
 * in showTestMenu(), and the entry picked there comes back to menuDidSelected(), which opens a
 * scene or a view. The node has to be owned by a shared_ptr, since the callbacks take their weak
 * references from shared_from_this().
 */
#include "devtools/TestEnterNode.h"

#include <cmath>
#include <string>

#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/NodeHelpers.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/ScreenContext.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ViewRegistry.h"
#include "devtools/TestMenuLayer.h"
#include "devtools/TestViewConfig.h"

namespace mj {

namespace {
constexpr float kLabelSize = 20;
constexpr float kVersionSize = 10;
constexpr float kPadding = 3;
}

std::shared_ptr<TestEnterNode> TestEnterNode::create() {
  auto node = std::make_shared<TestEnterNode>();
  node->build();
  return node;
}

TestEnterNode::TestEnterNode() { setName(kName); }

std::shared_ptr<TestEnterNode> TestEnterNode::of(const pf::Node& layer) {
  return std::dynamic_pointer_cast<TestEnterNode>(layer.getChildByName(kName));
}

std::shared_ptr<TestMenuLayer> TestEnterNode::showTestMenu(const pf::Node& layer) {
  auto button = of(layer);
  return button ? button->showTestMenu() : nullptr;
}

void TestEnterNode::build() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  setContentSize(screen);
  button_ = pf::Node::create();
  button_->setContentSize(pf::Size(kWidth, kHeight));
  button_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // The anchor is the middle, so the tab's right edge lands 191 points left of the screen's
  // centre: on a 1280-wide screen the middle is at 640 - 191 - 28 = 421 and the right edge at 449.
  button_->setPosition(screen.width / 2 - kTitleHalfWidth - kWidth / 2, screen.height - kHeight / 2);
  background_ = pf::LayerColor::create(pf::Color4B(200, 200, 200, 255), kWidth, kHeight);
  button_->addChild(background_);
  label_ = pf::Text::create(kTitle, "", kLabelSize);
  label_->setTextColor(pf::Color4B(51, 51, 51, 255));
  label_->setCascadeOpacityEnabled(true);
  label_->setAnchorPoint(pf::Vec2(0.5f, 1));
  label_->setPosition(kWidth / 2, kHeight - kPadding);
  button_->addChild(label_, 1);
  std::string version = kVersionFormat;
  // The format must keep its "%s": without it find() gives npos and replace() throws.
  version.replace(version.find("%s"), 2, gAppMiddleMgr().getVersion());
  versionLabel_ = pf::Text::create(version, "", kVersionSize);
  versionLabel_->getLabel().setAlignment(pf::TextHAlignment::Center);
  versionLabel_->setTextColor(pf::Color4B(90, 88, 88, 255));
  versionLabel_->setAnchorPoint(pf::Vec2(0.5f, 0));
  versionLabel_->setPosition(kWidth / 2, kPadding);
  button_->addChild(versionLabel_, 1);
  addChild(button_, 0);
  NodeHelpers::setBlock(*button_, true);

  touchLayer_ = pf::Node::create();
  touchLayer_->setContentSize(screen);
  addChild(touchLayer_, 1);
}

void TestEnterNode::onEnter() {
  NodeBase::onEnter();
  // A second enter without an exit between must not register another listener, or each touch would
  // be handled twice.
  if (listener_) return;
  listener_ = pf::EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(true);
  // The node owns the listener and the listener owns these callbacks, so a strong pointer here
  // would form a cycle and keep the node alive for good.
  std::weak_ptr<TestEnterNode> weak = std::static_pointer_cast<TestEnterNode>(shared_from_this());
  listener_->onTouchBegan = [weak](const pf::Touch& touch) {
    auto self = weak.lock();
    return self && self->touchBegan(touch);
  };
  listener_->onTouchMoved = [weak](const pf::Touch& touch) {
    if (auto self = weak.lock()) self->touchMoved(touch);
  };
  listener_->onTouchEnded = [weak](const pf::Touch& touch) {
    if (auto self = weak.lock()) self->touchEnded(touch);
  };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener_, touchLayer_.get());
}

void TestEnterNode::onExit() {
  if (listener_) pf::Director::getInstance().getEventDispatcher().removeEventListener(listener_);
  // Emptied so that the next onEnter() passes its guard and registers again.
  listener_.reset();
  NodeBase::onExit();
}

bool TestEnterNode::isInside(const pf::Vec2& world) const { return NodeHelpers::containsWorldPoint(*button_, world); }

void TestEnterNode::setFaded(bool faded) {
  background_->setOpacity(faded ? kFadedBackground : 255);
  label_->setOpacity(faded ? kFadedLabel : 255);
  versionLabel_->setOpacity(faded ? kFadedLabel : 255);
}

// Returning false leaves the touch unclaimed: it goes on to the nodes below and brings no move or
// end here, so the fade stays until a touch begins on the tab.
bool TestEnterNode::touchBegan(const pf::Touch& touch) {
  dragging_ = false;
  const bool inside = isInside(touch.getLocation());
  setFaded(!inside);
  return inside;
}

void TestEnterNode::touchMoved(const pf::Touch& touch) {
  if (!dragging_) {
    const pf::Vec2 centre = button_->convertToWorldSpace(pf::Vec2(kWidth / 2, kHeight / 2));
    // Measured from the tab's middle, not from where the finger came down: a touch starting at a
    // corner is already about 39.6 points away and needs less than 5 more outward to start a drag.
    const pf::Vec2 away = touch.getLocation() - centre;
    if (std::hypot(away.x, away.y) > kDragDistance) dragging_ = true;
  }
  // Once set, the flag holds until the touch ends, so the tab keeps following even when the finger
  // comes back near its middle.
  if (dragging_) button_->setPosition(button_->getPosition() + touch.getDelta());
}

void TestEnterNode::touchEnded(const pf::Touch& touch) {
  // A finger lifted outside the tab opens nothing, even if it never went far enough to drag.
  if (!dragging_ && isInside(touch.getLocation())) showTestMenu();
  dragging_ = false;
}

std::shared_ptr<TestMenuLayer> TestEnterNode::showTestMenu() {
  auto screen = app() ? app()->getScreen() : nullptr;
  auto alerts = screen ? screen->getAlertRootLayer() : nullptr;
  if (!alerts) return nullptr;
  auto menu = TestMenuLayer::create();
  std::weak_ptr<TestEnterNode> weak = std::static_pointer_cast<TestEnterNode>(shared_from_this());
  menu->setCallBack([weak](TestMenuLayer& layer, const TestMenuEntry& entry) {
    if (auto self = weak.lock()) self->menuDidSelected(layer, entry);
  });
  alerts->pushAlertLayer(menu);
  return menu;
}

void TestEnterNode::menuDidSelected(TestMenuLayer&, const TestMenuEntry& entry) {
  AppContext* context = app();
  if (!context) return;
  // A scene name wins over a view name when an entry has both; an entry with neither does nothing.
  if (!entry.sceneName.empty()) {
    context->enterScene(entry.sceneName);
    return;
  }
  if (entry.viewName.empty()) return;
  auto screen = app() ? app()->getScreen() : nullptr;
  auto alerts = screen ? screen->getAlertRootLayer() : nullptr;
  if (alerts) alerts->pushAlertLayer(ViewRegistry::createView(entry.viewName));
}

}  // namespace mj
