/*
 * Shows a gold icon and a signed amount side by side, centred as a pair on the node's origin. The
 * constructor creates both children once, and setAmount then rewrites the text and places both
 * again, so one node can show new amounts.
 */
#include "ui/views/private/RecordAmountNode.h"

#include <string>

#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/private/PrivateCellButton.h"

namespace mj {

namespace {
const pf::Color3B kGainColor{255, 214, 60};
const pf::Color3B kLossColor{120, 200, 255};
constexpr float kGap = 4;
}  // namespace

RecordAmountNodePtr RecordAmountNode::create(float fontSize) { return NodeBase::create<RecordAmountNode>(fontSize); }

RecordAmountNode::RecordAmountNode(float fontSize) {
  KitAtlas::addPlist(PrivateCellButton::kAtlas);
  icon_ = pf::Sprite::create(kGoldIcon);
  icon_->setAnchorPoint(pf::Vec2(0, 0.5f));
  addChild(icon_);
  LabelParams text;
  text.size = fontSize;
  label_ = CompatDisplay::newTTFLabel(text);
  label_->setAnchorPoint(pf::Vec2(0, 0.5f));
  addChild(label_);
  setAmount(0);
}

std::string RecordAmountNode::amountText(long long amount) {
  return (amount >= 0 ? "+" : "") + std::to_string(amount);
}

void RecordAmountNode::setAmount(long long amount) {
  label_->setString(amountText(amount));
  label_->setColor(amount >= 0 ? kGainColor : kLossColor);
  // The label is measured after its new text is set. With an icon 20 wide and a label 36 wide,
  // width_ is 60, the icon starts at -30 and the label at -6.
  const float iconWidth = icon_->getContentSize().width;
  width_ = iconWidth + kGap + label_->getContentSize().width;
  icon_->setPosition(-width_ / 2, 0);
  label_->setPosition(-width_ / 2 + iconWidth + kGap, 0);
}

}  // namespace mj
