/*
 * Supplies the circular mask and the frame for the head button and controls the VIP badge. The
 * badge is created in getFrameSprite, so that must have run before setVipInfo or setVipIconVisible
 * is called.
 */
#include "ui/views/public/SceneHeadNode.h"

#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "ui/uikit/KitAtlas.h"

namespace mj {

pf::NodePtr SceneHeadNode::getMarkSprite() {
  auto circle = DisplayHelpers::newCircleNode(kStencilRadius);
  circle->setPosition(0, -1);
  return circle;
}

pf::NodePtr SceneHeadNode::getFrameSprite() {
  auto frame = CompatDisplay::newSprite("#public_head_frame.png");
  const pf::Size size = frame->getContentSize();
  vipIcon_ = std::make_shared<VipIconNode>();
  vipIcon_->setScale(0.28f);
  vipIcon_->setPosition(size.width / 2, size.height / 2 - 36);
  vipIcon_->setVisible(false);
  // As a child of the frame the badge moves with it; it stays hidden until setVipInfo gets a level
  // above 0.
  frame->addChild(vipIcon_, 1);
  return frame;
}

std::string SceneHeadNode::vipLevelMarkup(int vipLevel) {
  return "<img src='#vip_num_" + std::to_string(vipLevel) + ".png' scale=1.12 />";
}

void SceneHeadNode::setVipInfo(int vipLevel, const std::string& crownFrame) {
  if (vipLevel <= 0) {
    setVipIconVisible(false);
    return;
  }
  // Level 0 or below returns before this, so the atlas is loaded only when a badge is to be shown,
  // and before the level's frame is named.
  KitAtlas::addPlist("texture/vip_num.plist");
  vipIcon_->setLevelIcon(vipLevelMarkup(vipLevel), "#" + crownFrame);
  setVipIconVisible(true);
}

void SceneHeadNode::setVipIconVisible(bool visible) { vipIcon_->setVisible(visible); }

}  // namespace mj
