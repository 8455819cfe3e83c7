/*
 * Swaps the strip under this node when showTip gets a new text: createTipNode builds a holder
 * around panel and label, and scale actions on the two holders cross from old to new.
 */
#include "launch/views/public/TipsLabelNode.h"

#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/Label.h"
#include "platform/render/LayerColor.h"

namespace mj::launch {

std::shared_ptr<TipsLabelNode> TipsLabelNode::create() {
  auto node = std::make_shared<TipsLabelNode>();
  node->setContentSize(pf::Size(0, kHeight));
  return node;
}

// The strip is 8 points wider and 4 higher than the text, which sits 4 from its left, 2 from its bottom.
pf::NodePtr TipsLabelNode::createTipNode(const std::string& text) const {
  auto label = pf::Label::createWithSystemFont(text, "", kFontSize);
  label->setTextColor(pf::Color4B(255, 255, 255, 255));
  label->setAnchorPoint(pf::Vec2(0, 0));
  label->setPosition(4, 2);
  const pf::Size size(label->getContentSize().width + 8, label->getContentSize().height + 4);
  auto panel = pf::LayerColor::create(pf::Color4B(0, 0, 0, kPanelOpacity), size.width, size.height);
  panel->addChild(label);
  auto holder = pf::Node::create();
  holder->setContentSize(size);
  holder->setAnchorPoint(pf::Vec2(0.5f, 0));
  holder->addChild(panel);
  return holder;
}

void TipsLabelNode::showTip(const std::string& text) {
  // An empty first text still gets a strip: tip_ starts empty too, so tipNode_ is what tells that
  // none is shown yet.
  if (tipNode_ && text == tip_) return;
  tip_ = text;
  pf::NodePtr old = std::move(tipNode_);
  tipNode_ = createTipNode(text);
  addChild(tipNode_);
  if (!old) return;
  // A quick second swap finds this strip still growing, and stopping that keeps two scalings from
  // fighting. With the anchor at the top and y at the height, a full strip 32 high still covers 0
  // to 32 as it starts to shrink.
  old->stopAllActions();
  old->setAnchorPoint(pf::Vec2(0.5f, 1));
  old->setPositionY(old->getContentSize().height);
  old->runAction(pf::Sequence::create({pf::ScaleTo::create(kSwapSeconds, 1, 0), pf::RemoveSelf::create()}));
  tipNode_->setScaleY(0);
  tipNode_->runAction(pf::ScaleTo::create(kSwapSeconds, 1, 1));
}

}  // namespace mj::launch
