/*
 * Supplies the head button with a circular mask and a frame, and hangs the VIP badge on that
 * frame. The badge is made in getFrameSprite, so the badge and gray setters, which use it
 * unchecked, may run only after that.
 */
#include "ui/views/rank/RankHeadNode.h"

#include "platform/render/Sprite.h"
#include "services/configs/PlistResConfig.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/public/SceneHeadNode.h"
#include "ui/views/rank/RankArt.h"

namespace mj {
namespace {

constexpr float kBadgeScale = 0.3f;
constexpr float kBadgeDrop = 33;

// Walks the whole subtree, so the crown and the digits inside the badge are coloured with it.
void tint(pf::Node& node, const pf::Color3B& colour) {
  node.setColor(colour);
  for (const auto& child : node.getChildren()) tint(*child, colour);
}

}  // namespace

RankHeadNodePtr RankHeadNode::make() {
  auto head = HeadButtonNode::create<RankHeadNode>();
  head->setEnabled(false);
  return head;
}

pf::NodePtr RankHeadNode::getMarkSprite() { return DisplayHelpers::newCircleNode(kRadius); }

pf::NodePtr RankHeadNode::getFrameSprite() {
  RankArt::load();
  auto frame = CompatDisplay::newSprite(RankArt::kHeadFrame);
  const pf::Size size = frame->getContentSize();
  vipIcon_ = std::make_shared<VipIconNode>();
  vipIcon_->setScale(kBadgeScale);
  // Measured from the frame's centre: a frame 86 high puts the badge at 43 - 33 = 10.
  vipIcon_->setPosition(size.width / 2, size.height / 2 - kBadgeDrop);
  vipIcon_->setVisible(false);
  frame->addChild(vipIcon_, 1);
  return frame;
}

void RankHeadNode::setVipInfo(int level, const std::string& icon) {
  if (level <= 0) {
    setVipIconVisible(false);
    return;
  }
  KitAtlas::addPlist(PlistResConfig::VIP_NUM_PLIST);
  vipIcon_->setLevelIcon(SceneHeadNode::vipLevelMarkup(level), "#" + icon);
  setVipIconVisible(true);
}

void RankHeadNode::setVipIconVisible(bool visible) { vipIcon_->setVisible(visible); }

void RankHeadNode::setGrayIcon(bool gray) {
  // White is the neutral tint, so a call with false undoes an earlier gray.
  const pf::Color3B colour = gray ? pf::Color3B(128, 128, 128) : pf::Color3B(255, 255, 255);
  if (getNetImage()) tint(*getNetImage(), colour);
  tint(*vipIcon_, colour);
}

}  // namespace mj
