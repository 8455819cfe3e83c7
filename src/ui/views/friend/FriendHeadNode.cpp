/*
 * Builds a round avatar from a circular stencil and a frame that carries the VIP badge, then
 * fills, shows or greys that badge on request. getFrameSprite is the one place that creates the
 * badge, and the setters use it without a null check, so the frame must be built before VIP data
 * or greying is set.
 */
#include "ui/views/friend/FriendHeadNode.h"

#include "services/configs/PlistResConfig.h"
#include "services/utils/NodeHelpers.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/public/SceneHeadNode.h"

namespace mj {
namespace {

constexpr float kVipBelowCentre = 36;

}  // namespace

std::shared_ptr<FriendHeadNode> FriendHeadNode::create() {
  return HeadButtonNode::create<FriendHeadNode>(pf::Table{{"isSwallowTouches", false}});
}

FriendHeadNode::FriendHeadNode(const pf::Table& params) : HeadButtonNode(params) {
  KitAtlas::addPlist(PlistResConfig::PUBLIC_PLIST);
  setEnabled(false);
}

pf::NodePtr FriendHeadNode::getMarkSprite() { return DisplayHelpers::newCircleNode(kStencilRadius); }

pf::NodePtr FriendHeadNode::getFrameSprite() {
  auto frame = CompatDisplay::newSprite("#public_head_frame.png");
  const pf::Size size = frame->getContentSize();
  vipIcon_ = std::make_shared<VipIconNode>();
  vipIcon_->setScale(kVipScale);
  vipIcon_->setPosition(size.width / 2, size.height / 2 - kVipBelowCentre);
  // Hidden until setVipInfo gets a level above 0, so a friend without VIP shows the bare frame.
  vipIcon_->setVisible(false);
  frame->addChild(vipIcon_, 1);
  return frame;
}

void FriendHeadNode::setVipInfo(int level, const std::string& icon) {
  if (level <= 0) {
    setVipIconVisible(false);
    return;
  }
  KitAtlas::addPlist("texture/vip_num.plist");
  vipIcon_->setLevelIcon(SceneHeadNode::vipLevelMarkup(level), "#" + icon);
  // The badge's digits are made anew and come ungreyed; the mark is cleared first because the
  // greying skips a node already marked.
  if (gray_) {
    NodeHelpers::setGray(*vipIcon_, false);
    NodeHelpers::setGray(*vipIcon_, true);
  }
  setVipIconVisible(true);
}

void FriendHeadNode::setVipIconVisible(bool visible) { vipIcon_->setVisible(visible); }

void FriendHeadNode::setGrayIcon(bool gray) {
  // Kept so that setVipInfo can grey a badge it fills later. The picture is skipped while there is
  // none.
  gray_ = gray;
  if (const auto& picture = getNetImage()) NodeHelpers::setGray(*picture, gray);
  NodeHelpers::setGray(*vipIcon_, gray);
}

}  // namespace mj
