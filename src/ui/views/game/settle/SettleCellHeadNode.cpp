/*
 * Supplies the pieces from which HeadButtonNode builds a settlement head: the square mask, the
 * frame and the nickname strip. The name and the strip can arrive in either order, since
 * setNickName() and getClippingDecorateNode() both end in placeName(), which does nothing until
 * the strip exists.
 */
#include "ui/views/game/settle/SettleCellHeadNode.h"

#include "platform/engine/ActionInterval.h"
#include "platform/render/Label.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

std::shared_ptr<SettleCellHeadNode> SettleCellHeadNode::create() { return HeadButtonNode::create<SettleCellHeadNode>(); }

SettleCellHeadNode::SettleCellHeadNode(const pf::Table& params) : HeadButtonNode(params) {}

pf::NodePtr SettleCellHeadNode::getMarkSprite() {
  auto mark = pf::LayerColor::create(pf::Color4B{255, 255, 255, 255}, kPictureSide, kPictureSide);
  // Shifted by half its side, so the square spans -55 to 55 about the origin.
  mark->setPosition(-kPictureSide / 2, -kPictureSide / 2);
  return mark;
}

pf::NodePtr SettleCellHeadNode::getFrameSprite() {
  auto node = std::make_shared<pf::Node>();
  node->setContentSize(pf::Size(kFrameSide, kFrameSide));
  node->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  auto frame = pf::Scale9Sprite::create("#table_settle_head.png", pf::Rect(20, 20, kFrameSide, kFrameSide));
  frame->setPreferredSize(pf::Size(kFrameSide, kFrameSide));
  frame->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // The middle of the wrapping node, whose own anchor is centred too, so the frame stays centred
  // on the node's position.
  frame->setPosition(kFrameSide / 2, kFrameSide / 2);
  node->addChild(frame);
  frame_ = node;
  return node;
}

pf::NodePtr SettleCellHeadNode::getClippingDecorateNode() {
  auto strip = std::make_shared<pf::Node>();
  strip->setContentSize(pf::Size(kFrameSide, kStripHeight));
  strip->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // The strip's centre is at -67 + 23 = -44, so it spans -57 to -31 and covers the bottom edge of
  // the picture at -55.
  strip->setPosition(0, -kFrameSide / 2 + 23);
  strip->setVisible(false);
  strip->addChild(pf::LayerColor::create(pf::Color4B{0, 0, 0, 153}, kFrameSide, kStripHeight));
  auto label = pf::Label::createWithSystemFont("", "", 18);
  label->setTextColor(pf::Color4B{223, 223, 223, 255});
  label->setAnchorPoint(pf::Vec2(0, 0));
  label->setPosition(15, 3);
  strip->addChild(label, 1);
  strip_ = strip;
  label_ = label;
  // Applies a name that was set earlier; strip_ and label_ must be assigned before this call.
  placeName();
  return strip;
}

void SettleCellHeadNode::setNickName(const std::optional<std::string>& name) {
  // An unchanged name returns early, which keeps a running scroll from starting over.
  if (name == nickName_) return;
  nickName_ = name;
  placeName();
}

void SettleCellHeadNode::placeName() {
  if (!strip_) return;
  if (!nickName_ || nickName_->empty()) {
    strip_->setVisible(false);
    return;
  }
  strip_->setVisible(true);
  auto label = std::static_pointer_cast<pf::Label>(label_);
  label->setString(*nickName_);
  // An old scroll must end before the label is placed again, or its moves would add to the new
  // ones.
  label->stopAllActions();
  const float width = label->getContentSize().width;
  if (width > kNameRoom) {
    // Too long for the strip: show its end, then its start again, pausing at each.
    label->setAnchorPoint(pf::Vec2(0, 0));
    label->setAlignment(pf::TextHAlignment::Left);
    label->setPosition(15, 3);
    // A name 204 wide has 104 of room, so it travels 100 points in 204 / 50 = 4.08 s each way.
    const float travel = width - kNameRoom, time = width / kScrollSpeed;
    label->runAction(pf::RepeatForever::create(pf::Sequence::create(
        {pf::DelayTime::create(kScrollPause), pf::MoveBy::create(time, pf::Vec2(-travel, 0)),
         pf::DelayTime::create(kScrollPause), pf::MoveBy::create(time, pf::Vec2(travel, 0))})));
    return;
  }
  // Undoes the left anchor that getClippingDecorateNode() or a longer earlier name left behind.
  label->setAnchorPoint(pf::Vec2(0.5f, 0));
  label->setAlignment(pf::TextHAlignment::Center);
  label->setPosition(kFrameSide / 2, 3);
}

}  // namespace mj
