/*
 * Builds a gift button over a turning glow, with a captioned plate below it, and passes clicks on
 * to the node's target if it has one. The glow spins from construction on, while the button's
 * rocking runs only between playAnim and stopAnim.
 */
#include "ui/views/package/BeanPackageNode.h"

#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "platform/engine/ActionInterval.h"

namespace mj {

namespace {

constexpr float kPlateBelow = 38;
constexpr float kCaptionSize = 16;
constexpr pf::Color4B kCaptionColor{255, 229, 0, 255};

}  // namespace

BeanPackageNode::BeanPackageNode() {
  KitAtlas::addPlist(kAtlas);
  glow_ = pf::Sprite::create(kGlowImage);
  addChild(glow_);
  glow_->runAction(pf::RepeatForever::create(pf::RotateBy::create(kGlowTurnTime, 360)));

  button_ = ButtonHelper::createScaleButton(pf::Sprite::create(kGiftImage), kPressScale);
  button_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button_->setScale(kButtonScale);
  button_->setClickedListener([this](VKButton&, bool) {
    if (auto target = target_.as<BeanPackageNodeTarget>()) target->beanPackageNodeDidClicked(*this);
  });
  addChild(button_);

  auto plate = pf::Sprite::create(kPlateImage);
  plate->setPosition(0, -kPlateBelow);
  addChild(plate);
  caption_ = pf::Label::createWithSystemFont(kCaption, "", kCaptionSize);
  caption_->setTextColor(kCaptionColor);
  caption_->setPosition(plate->getPosition());
  addChild(caption_);
}

void BeanPackageNode::playAnim() {
  // Clears a loop that is already running, so a second call does not stack two rocking loops on
  // the button.
  stopAnim();
  // One cycle adds up to nothing: 30 degrees back and forth, then 5 up and 5 down after 0.05 s.
  // The relative steps can therefore repeat without the button drifting.
  button_->runAction(pf::RepeatForever::create(pf::Sequence::create(
      {pf::RotateBy::create(kRockTime, -kRockAngle), pf::RotateBy::create(kRockTime, kRockAngle),
       pf::MoveBy::create(0, pf::Vec2(0, kLift)), pf::DelayTime::create(kLiftPause),
       pf::MoveBy::create(0, pf::Vec2(0, -kLift))})));
}

void BeanPackageNode::stopAnim() { button_->stopAllActions(); }

}  // namespace mj
