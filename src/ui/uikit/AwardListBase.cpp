/*
 * Turns a list of item records into a row of lines under one root node. resetDataArr stores its
 * input and calls the subclass's reloadListView, which can hand layoutRow a line maker and a
 * spacing rule.
 */
#include "ui/uikit/AwardListBase.h"

namespace mj {

AwardListBase::AwardListBase() {
  rootNode_ = std::make_shared<pf::Node>();
  rootNode_->setAnchorPoint(pf::Vec2(0, 0.5f));
  addChild(rootNode_);
}

void AwardListBase::resetDataArr(const std::optional<ItemDataArr>& dataSource,
                                 const std::optional<pf::Color3B>& countColor) {
  countColor_ = countColor.value_or(pf::Color3B(255, 255, 255));
  dataSource_ = dataSource;
  reloadListView();
}

bool AwardListBase::clearLines() {
  rootNode_->removeAllChildren();
  return dataSource_ && !dataSource_->empty();
}

void AwardListBase::layoutRow(const LineMaker& makeLine, const Slot& slot) {
  if (!clearLines()) return;
  float x = 0;
  const std::size_t count = dataSource_->size();
  for (std::size_t i = 0; i < count; ++i) {
    auto line = makeLine(countColor_);
    line->setPosition(pf::Vec2(x, 0));
    rootNode_->addChild(line);
    // Filled before the width is read, because resetData sets the final width.
    line->resetData((*dataSource_)[i]);
    const float width = line->getContentSize().width;
    // The last line adds its bare width, so the total carries no gap at the end.
    x += i + 1 == count ? width : slot(width);
  }
  rootNode_->setContentSize(pf::Size(x, 0));
  setContentSize(pf::Size(x, 0));
}

}  // namespace mj
