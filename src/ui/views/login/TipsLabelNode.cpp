/*
 * Shows one random tip and keeps itself going: each draw schedules the next, and a changed text is
 * swapped in with a flip.
 */
#include "ui/views/login/TipsLabelNode.h"

#include "ui/uikit/extensions/DisplayHelpers.h"
#include "platform/base/Random.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/LayerColor.h"

namespace mj {

TipsLabelNode::TipsLabelNode(std::vector<std::string> textArr) : textArr_(std::move(textArr)) { showRandomTip(); }

void TipsLabelNode::showRandomTip() {
  // Returning before scheduleOnce means an empty list starts no timer.
  if (textArr_.empty()) return;
  const int last = static_cast<int>(textArr_.size()) - 1;
  const std::string& text = textArr_[static_cast<std::size_t>(pf::random().next(0, last))];
  // The label test lets the first tip through whatever its text is.
  if (!labelNode_ || text != tipString_) showTip(text);
  // Scheduled after a repeated text too, or the rotation would stop there.
  scheduleOnce([this] { showRandomTip(); }, kInterval);
}

pf::NodePtr TipsLabelNode::newTipLabel(const std::string& text) {
  LabelParams params;
  params.text = text;
  params.size = kFontSize;
  params.align = pf::TextHAlignment::Center;
  auto label = DisplayHelpers::newVKLable(params);
  const pf::Size size = label->getContentSize();
  // The extra 8 and 4 are the margins: with the label at (4, 2), a text of 100 by 30 gets a box of
  // 108 by 34.
  const pf::Size box(size.width + 8, size.height + 4);
  auto node = std::make_shared<pf::Node>();
  node->setContentSize(box);
  auto backing = pf::LayerColor::create(pf::Color4B(0, 0, 0, kBackingAlpha), box.width, box.height);
  node->addChild(backing);
  label->setAnchorPoint(pf::Vec2());
  label->setPosition(4, 2);
  node->addChild(label, 1);
  node->setAnchorPoint(pf::Vec2(0.5f, 0));
  return node;
}

void TipsLabelNode::showTip(const std::string& text) {
  tipString_ = text;
  auto next = newTipLabel(text);
  addChild(next);
  if (auto old = labelNode_) {
    // The old line folds up into its top edge while the new one unfolds from its bottom edge.
    old->setAnchorPoint(pf::Vec2(0.5f, 1));
    // Moving the anchor from bottom to top would drop the line by its height, so y is raised by
    // the same amount: a box 34 high at y = 0 goes to 34.
    old->setPositionY(old->getPositionY() + old->getContentSize().height);
    old->runAction(pf::Sequence::create({pf::ScaleTo::create(kFlipTime, 1, 0), pf::RemoveSelf::create()}));
    next->setScaleY(0);
    next->runAction(pf::ScaleTo::create(kFlipTime, 1, 1));
  }
  // Without an old line the new one appears at full size, with no flip.
  labelNode_ = next;
}

}  // namespace mj
