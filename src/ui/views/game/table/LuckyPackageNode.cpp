/*
 * Builds a swinging gift button over a rotating glow, and shows or hides the pair from the package
 * figures. The glow starts transparent, and glowing_ keeps repeated reloads from stacking a second
 * rotation on it.
 */
#include "ui/views/game/table/LuckyPackageNode.h"

#include "services/models/package/PackageManager.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "platform/engine/ActionInterval.h"

namespace mj {

LuckyPackageNode::LuckyPackageNode() {
  KitAtlas::addPlist("texture/room.plist");
  glow_ = pf::Sprite::create(kGlowImage);
  glow_->setScale(kGlowScale);
  glow_->setOpacity(0);
  addChild(glow_);

  button_ = ButtonHelper::createScaleButton(pf::Sprite::create(kGiftImage), kPressScale);
  button_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button_->setScale(kButtonScale);
  button_->setClickedListener([this](VKButton&, bool) {
    if (auto target = target_.as<LuckyPackageNodeTarget>()) target->luckyPackageNodeDidClicked(*this);
  });
  addChild(button_, 1);
  playAnim();
}

void LuckyPackageNode::playAnim() {
  button_->stopAllActions();
  // Equal and opposite turns bring the gift back to its starting angle, so the angle does not
  // drift over the loops.
  button_->runAction(pf::RepeatForever::create(pf::Sequence::create(
      {pf::RotateBy::create(kSwingTime, kSwingAngle), pf::RotateBy::create(kSwingTime, -kSwingAngle)})));
}

void LuckyPackageNode::playGrowAnim() {
  if (glowing_) return;
  glowing_ = true;
  glow_->runAction(pf::FadeIn::create(kGlowFadeTime));
  glow_->runAction(pf::RepeatForever::create(pf::RotateBy::create(1, kGlowTurnPerSecond)));
}

// With no turns left, 2 of 3 purchases made still shows the gift, while 3 of 3 hides it. A missing
// limit counts as 0, so without turns the gift is hidden.
void LuckyPackageNode::reloadState(PackageManager& packages) {
  if (packages.getXingYunPackageAlertInfo().is_null()) {
    hideLuckyPackage();
    return;
  }
  const int turns = packages.getXingYunPackageAwardTimes().value_or(0);
  const int limit = packages.getXingYunPackageBuyDayLimit().value_or(0);
  const int bought = packages.getXingYunPackageTodayBuyTimes();
  if (turns <= 0 && bought >= limit) {
    hideLuckyPackage();
    return;
  }
  showLuckyPackage(turns > 0);
}

void LuckyPackageNode::showLuckyPackage(bool glow) {
  setVisible(true);
  if (glow) playGrowAnim();
}

void LuckyPackageNode::hideLuckyPackage() {
  setVisible(false);
  stopGrowAnim();
}

// Ends the fade as well as the turn; clearing glowing_ lets playGrowAnim start again.
void LuckyPackageNode::stopGrowAnim() {
  glowing_ = false;
  glow_->stopAllActions();
}

}  // namespace mj
