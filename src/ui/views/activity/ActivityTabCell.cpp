/*
 * Draws one tab as a button with two backgrounds, an icon, a title, a red point and a bubble, and
 * refills it from an activity record. create() builds the parts once for a fixed size. resetData()
 * then changes only their content, place and visibility, so one cell can take another record
 * later. It uses the nodes made by build() without testing them, so build() has to come first.
 */
#include "ui/views/activity/ActivityTabCell.h"

#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"
#include "platform/render/Label.h"
#include "ui/views/activity/ActivityArt.h"

namespace mj {
namespace {

constexpr float kIconX = 50;
constexpr float kTitleSize = 26;
constexpr float kCentreShift = 12;  // a title without icon stands this far left of the middle

pf::NodePtr background(const char* frame, const pf::Size& size, bool visible) {
  auto face = pf::Scale9Sprite::create(frame, pf::Rect(12, 12, 12, 12));
  face->setPreferredSize(size);
  face->setPosition(size.width / 2, size.height / 2);
  face->setVisible(visible);
  return face;
}

}  // namespace

ActivityTabCellPtr ActivityTabCell::create(const pf::Size& size) {
  auto cell = std::make_shared<ActivityTabCell>(pf::Table{{"isSwallowTouches", false}});
  cell->build(size);
  return cell;
}

ActivityTabCell::ActivityTabCell(const pf::Table& params) : VKButton(params) {}

void ActivityTabCell::build(const pf::Size& size) {
  ActivityArt::load();
  setContentSize(size);
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  auto normal = background(ActivityArt::kTabNormal, size, true);
  auto selected = background(ActivityArt::kTabSelected, size, false);
  addChild(normal, 1);
  addChild(selected, 1);
  setNormalBackground(normal);
  setOnBackground(selected);
  // One node serves both the on and the selected state, so the two look the same.
  setSelectedBackground(selected);
  sprite_ = pf::Sprite::create();
  sprite_->setPosition(kIconX, size.height / 2);
  // Stays hidden until resetData() has a frame to show.
  sprite_->setVisible(false);
  addChild(sprite_, 2);
  title_ = pf::Label::createWithSystemFont("", "", kTitleSize);
  title_->setTextColor(pf::Color4B(255, 246, 220, 255));
  addChild(title_, 3);
  setLabel(title_);
  redPoint_ = NodeBase::create<RedPointNode>(pf::Table{{"content", 0}});
  redPoint_->setPosition(size.width - 26, size.height - 20);
  addChild(redPoint_, 4);
  bubble_ = NodeBase::create<BubbleNode>(pf::Table("新"), BubbleNode::kRightMiddle);
  bubble_->setPosition(size.width - 6, size.height - 20);
  addChild(bubble_, 4);
}

void ActivityTabCell::resetData(const ActivityDataPtr& record) {
  data_ = record;
  const pf::Size size = getContentSize();
  title_->setString(record ? record->getName() : std::string());
  const std::string icon = record ? record->getTabIcon() : std::string();
  // Both branches set the title's anchor and position, since the cell may have shown the other
  // form before. With an icon the title starts at x = 84; without one, a cell 200 wide centres it
  // at 88.
  if (!icon.empty()) {
    sprite_->setSpriteFrame(icon);
    sprite_->setVisible(true);
    title_->setAnchorPoint(pf::Vec2(0, 0.5f));
    title_->setPosition(kIconX + 34, size.height / 2);
  } else {
    sprite_->setVisible(false);
    title_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    title_->setPosition(size.width / 2 - kCentreShift, size.height / 2);
  }
  // The flag alone is not enough: with a number of zero the red point is hidden and the bubble
  // gets its turn. A null record hides both.
  if (record && record->getHasRedPoint() && record->getRedPointNum() > 0) {
    redPoint_->setContent(record->getRedPointNum());
    redPoint_->show();
    return;  // the bubble is left as it was
  }
  redPoint_->hide();
  if (record && record->getHasBubble()) bubble_->show();
  else bubble_->hide();
}

}  // namespace mj
