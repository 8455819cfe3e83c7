/*
 * Assembles a lobby screen's menu in the constructor, leaving out the parts that the parameters
 * switch off. Clicks on the return button go to the SceneMenuTarget, and the two static makers can
 * be used without a menu.
 */
#include "ui/views/public/SceneMenuNode.h"

#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/ButtonHelper.h"
#include "platform/engine/Director.h"
#include "platform/base/TableReader.h"

namespace mj {

pf::NodePtr SceneMenuNode::newTopBar() {
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  auto bar = CompatDisplay::newScale9Sprite("res/image/public/public_ui_01.png", pf::Vec2(0, screen.height),
                                            pf::Size(screen.width, 56), pf::Rect(12, 28, 1, 1));
  bar->setAnchorPoint(pf::Vec2(0, 1));
  return bar;
}

pf::NodePtr SceneMenuNode::newReturnBacking() {
  auto backing = CompatDisplay::newSprite("#public_btn_return_bg.png", pf::Vec2(0, pf::Director::getInstance().getVisibleSize().height));
  backing->setAnchorPoint(pf::Vec2(0, 1));
  return backing;
}

SceneMenuNode::SceneMenuNode(const pf::Table& params) : NodeBase(params) {
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  setContentSize(screen);
  if (!pf::TableReader::fieldOr(params, "hideTopBar", false)) {
    topBar_ = newTopBar();
    addChild(topBar_);
  }
  // Ends the construction here, so the backing, the button and the title are all left out and
  // their getters return null.
  if (pf::TableReader::fieldOr(params, "isNotBack", false)) return;
  // The backing is added at order 1 and the button at 2, so the button is drawn above it.
  if (!pf::TableReader::fieldOr(params, "isNotBackBg", false)) addChild(newReturnBacking(), 1);
  returnBtn_ = ButtonHelper::createScaleButton(CompatDisplay::newSprite("#btn_return.png"), 1.06f, pf::Size(100, 88));
  returnBtn_->setAnchorPoint(pf::Vec2(0, 1));
  // The button's corner lies slightly outside the screen's: at a height of 720 it is at (-5, 738).
  returnBtn_->setPosition(-5, screen.height + 18);
  returnBtn_->setClickedListener([this](VKButton&, bool) {
    // The target is looked up at each click, so it may be set after construction; without one the
    // click does nothing.
    if (auto target = target_.as<SceneMenuTarget>()) target->sceneMenuDidClickedBack(*this);
  });
  addChild(returnBtn_, 2);
  const pf::Table title = params.is_object() ? params.value("titleUrl", pf::Table()) : pf::Table();
  // Without a usable title address titleImage_ stays null.
  if (!title.is_string() || title.get<std::string>().empty()) return;
  titleImage_ = CompatDisplay::newSprite(title.get<std::string>(), pf::Vec2(136, screen.height - 15));
  titleImage_->setAnchorPoint(pf::Vec2(0, 1));
  addChild(titleImage_, 2);
}

}  // namespace mj
