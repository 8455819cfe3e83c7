/*
 * Builds an icon and an amount label from a set of measures, then fits the line's width to the
 * amount. The constructor sets only a provisional width, so a container must read the width after
 * resetData.
 */
#include "ui/uikit/AwardLineBase.h"

#include <string>


namespace mj {

AwardLineBase::AwardLineBase(const Measures& measures, const std::optional<pf::Color3B>& countColor)
    : measures_(measures) {
  setAnchorPoint(pf::Vec2(0, 0.5f));
  setContentSize(pf::Size(measures.width, kHeight));
  iconNode_ = std::make_shared<ItemMiddleNode>();
  iconNode_->setPosition(measures.iconCentre);
  addChild(iconNode_);
  label_ = pf::Text::create("10000", "", measures.fontSize);
  label_->setTextColor(pf::Color4B(countColor.value_or(pf::Color3B(255, 255, 255)), 255));
  label_->setAnchorPoint(pf::Vec2(0, 0.5f));
  label_->setPosition(measures.labelLeft);
  addChild(label_);
}

void AwardLineBase::resetData(const ItemDataPtr& item) {
  data_ = item;
  iconNode_->resetData(item);
  // A null item shows the amount 0.
  label_->setString(std::to_string(item ? item->getCount() : 0));
  // The label is anchored at its left edge, so x plus width is its right edge: x 36, a 50-point
  // text and trailing 8 give a 94-point line.
  const float right = label_->getPositionX() + label_->getContentSize().width;
  setContentSize(pf::Size(right + measures_.trailing, kHeight));
}

}  // namespace mj
