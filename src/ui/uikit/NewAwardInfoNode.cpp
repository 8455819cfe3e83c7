#include "ui/uikit/NewAwardInfoNode.h"

#include "ui/uikit/AwardInfoItemCell.h"

namespace mj {
namespace {

constexpr float kLineLeft = 3;
constexpr float kGap = 5;

}  // namespace

NewAwardInfoNode::NewAwardInfoNode() {
  setContentSize(pf::Size(kWidth, kHeight));
  frame_ = pf::Scale9Sprite::create(kFrameImage, pf::Rect(9, 9, 1, 1));
  frame_->setAnchorPoint(pf::Vec2(0, 0));
  frame_->setPreferredSize(getContentSize());
  addChild(frame_, -1);
  rootNode_->setAnchorPoint(pf::Vec2(0, 1));
}

void NewAwardInfoNode::reloadListView() {
  if (!clearLines()) return;
  for (const auto& item : *dataSource_) {
    auto line = std::make_shared<AwardInfoItemCell>(countColor_);
    line->setAnchorPoint(pf::Vec2(0, 1));
    line->setPosition(pf::Vec2(kLineLeft, kHeight));
    rootNode_->addChild(line);
    line->resetData(item);
  }
  // Centred on the middle: half the lines and half the gaps above it, and half a gap more for an
  // even count, whose middle falls in a gap.
  const auto& lines = rootNode_->getChildren();
  const float n = static_cast<float>(lines.size());
  const float h = lines.front()->getContentSize().height;
  float top = kHeight / 2 + n / 2 * h + n / 2 * kGap + (lines.size() % 2 == 0 ? kGap / 2 : 0);
  for (const auto& line : lines) {
    line->setPositionY(top);
    top -= kGap + line->getContentSize().height;
  }
}

}  // namespace mj
