/*
 * Builds a toggle button and a strip of items that moves inside a clipping rectangle, and reports
 * item taps to the target. In initLayout the strip must come before the items, because they are
 * added to its background. isOpen_ is shared by showMenu, hideMenu and the touch listener, and an
 * item tap closes the menu before the target hears of it. The listener is registered from the end
 * of the enter transition to the start of the exit transition.
 */
#include "ui/views/game/ui/GameMoreMenu.h"

#include "services/utils/NodeHelpers.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/render/Sprite.h"

namespace mj {
namespace {

constexpr const char* kAtlas = "res/texture/table_more_menu.plist";
constexpr const char* kMenuBgImage = "res/image/table/room_btn_jiahao_bg.png";
constexpr float kItemY = GameMoreMenu::kMenuHeight / 2 + 2;

}  // namespace

void GameMoreMenu::initLayout() {
  initStrip();
  addExitItem(0);
  hostBtn_ = addItem("jiahao_tuoguan.png", "jiahao_tuoguan_g.png", itemX(1));
  hostBtn_->setClickedListener([this](VKButton& button, bool) { hostOnClicked(button); });
  addSettingItem(2);
}

void GameMoreMenu::addExitItem(int index) {
  exitBtn_ = addItem("jiahao_quit.png", "", itemX(index));
  exitBtn_->setClickedListener([this](VKButton& button, bool) { exitOnClicked(button); });
}

void GameMoreMenu::addSettingItem(int index) {
  settingBtn_ = addItem("jiahao_set.png", "", itemX(index));
  settingBtn_->setClickedListener([this](VKButton& button, bool) { settingOnClicked(button); });
}

// Three items give 3 × 70 + 2 × 5 + 40 + 40 = 300; a subclass with two would get 225.
float GameMoreMenu::menuWidth() const {
  const int count = itemCount();
  return count * kItemWidth + (count - 1) * kItemGap + kMargin + kMargin;
}

void GameMoreMenu::initStrip() {
  KitAtlas::addPlist(kAtlas);
  const float width = menuWidth();
  rootBtn_ = ButtonHelper::createScaleButton(pf::Sprite::create("#room_btn_jiahao.png"), kPressedScale);
  rootBtn_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  rootBtn_->setClickedListener([this](VKButton& button, bool) { rootOnClicked(button); });
  addChild(rootBtn_, 2);

  // The clip's right-centre point is the node's origin: the menu opens to the toggle's left.
  clipNode_ = pf::ClippingRectangleNode::create(pf::Rect(0, 0, width, kMenuHeight));
  clipNode_->setContentSize(pf::Size(width, kMenuHeight));
  clipNode_->setPosition(-width, -kMenuHeight / 2);
  addChild(clipNode_, 1);

  // The stretchable part is a single point at (47, 34), so the strip can widen with its items
  // while its corners keep their shape.
  menuBg_ = pf::Scale9Sprite::create(kMenuBgImage, pf::Rect(47, 34, 1, 1));
  menuBg_->setContentSize(pf::Size(width, kMenuHeight));
  menuBg_->setAnchorPoint(pf::Vec2(0, 0));
  // Parked just past the clip's right edge, so the first showMenu slides it in from the toggle's
  // side.
  menuBg_->setPosition(width, 0);
  menuBg_->setVisible(false);
  clipNode_->addChild(menuBg_);
}

// As a child of menuBg_ the button moves with the strip and is clipped with it. An empty
// disabledFrame means no disabled picture.
VKButtonPtr GameMoreMenu::addItem(const std::string& frame, const std::string& disabledFrame, float x) {
  auto disabled = disabledFrame.empty() ? nullptr : pf::Sprite::create("#" + disabledFrame);
  auto button = ButtonHelper::createScaleButtonEx(pf::Sprite::create("#" + frame), nullptr, disabled, kPressedScale,
                                                  pf::Size(kItemWidth, kItemWidth));
  button->setAnchorPoint(pf::Vec2(0, 0.5f));
  button->setPosition(x, kItemY);
  menuBg_->addChild(button, 2);
  return button;
}

void GameMoreMenu::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  if (touchListener_) return;
  touchListener_ = pf::EventListenerTouchOneByOne::create();
  touchListener_->setSwallowTouches(true);
  touchListener_->onTouchBegan = [this](const pf::Touch& touch) { return touchBegan(touch); };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener_, this);
}

void GameMoreMenu::onExitTransitionStart() {
  // The callback holds a bare this, so the listener has to go when the node leaves. The reset lets
  // the next enter register a new one.
  if (touchListener_) pf::Director::getInstance().getEventDispatcher().removeEventListener(touchListener_);
  touchListener_.reset();
  NodeBase::onExitTransitionStart();
}

// Returning true claims the touch, and the swallowing listener keeps it from the nodes beneath;
// false lets it pass on. The test uses the fixed clip, so the area is the same while the strip is
// still sliding.
bool GameMoreMenu::touchBegan(const pf::Touch& touch) {
  if (!isOpen_) return false;
  if (NodeHelpers::containsWorldPoint(*clipNode_, touch.getLocation())) return true;
  hideMenu();
  return false;
}

void GameMoreMenu::rootOnClicked(VKButton& /*button*/) {
  if (isOpen_) hideMenu();
  else showMenu();
}

void GameMoreMenu::exitOnClicked(VKButton& /*button*/) {
  hideMenu();
  if (auto menuTarget = target()) menuTarget->moreMenuDidClickedExit(*this);
}

void GameMoreMenu::hostOnClicked(VKButton& /*button*/) {
  hideMenu();
  if (auto menuTarget = target()) menuTarget->moreMenuDidClickedHost(*this);
}

void GameMoreMenu::settingOnClicked(VKButton& /*button*/) {
  hideMenu();
  if (auto menuTarget = target()) menuTarget->moreMenuDidClickedSetting(*this);
}

void GameMoreMenu::showMenu() {
  if (isOpen_) return;
  isOpen_ = true;
  menuBg_->stopAllActions();
  menuBg_->setVisible(true);
  // At x 32 the strip's last 32 points are clipped off; the third item ends at 32 + 163 + 70 =
  // 265, still inside the 300.
  menuBg_->runAction(pf::MoveTo::create(kSlideTime, pf::Vec2(kOpenX, 0)));
  rootBtn_->stopAllActions();
  rootBtn_->runAction(pf::RotateTo::create(kSlideTime, 180));
}

void GameMoreMenu::hideMenu() {
  if (!isOpen_) return;
  isOpen_ = false;
  menuBg_->stopAllActions();
  // The same place where initStrip parked the strip, so itemCount must not change in between.
  menuBg_->runAction(pf::MoveTo::create(kSlideTime, pf::Vec2(menuWidth(), 0)));
  menuBg_->setVisible(false);
  rootBtn_->stopAllActions();
  rootBtn_->runAction(pf::RotateTo::create(kSlideTime, 0));
}

void GameMoreMenu::enabledTuoguan(bool enabled) {
  // A menu without auto-play has no item to grey.
  if (hostBtn_) hostBtn_->setEnabled(enabled);
}

}  // namespace mj
