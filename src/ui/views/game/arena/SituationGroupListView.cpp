/*
 * Stacks standings rows in a scroll view and keeps its scrolling in step with their total height.
 * reloadView() rebuilds the rows and makes this list their target; when a row is expanded or
 * collapsed it calls back here, the rows are restacked and the outcome goes on to the list's own
 * target. contentHeight_ links the steps: stackRows() computes it and the scroll decisions read
 * it, so stacking has to come first.
 */
#include "ui/views/game/arena/SituationGroupListView.h"

#include "platform/base/TableReader.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

std::shared_ptr<SituationGroupListView> SituationGroupListView::create() {
  auto list = std::make_shared<SituationGroupListView>();
  list->initLayout();
  return list;
}

SituationGroupListView::SituationGroupListView() = default;

// Left edges are 0, 300, 510 and 720; the last column ends at 920, which is exactly kWidth, so a
// changed width or gap has to be balanced there.
float SituationGroupListView::columnLeft(int column) {
  return column == 0 ? 0 : kMyColumnWidth + kColumnGap + static_cast<float>(column - 1) * (kColumnWidth + kColumnGap);
}

void SituationGroupListView::initLayout() {
  setContentSize(pf::Size(kWidth, kHeight));
  for (int column = 0; column < SituationGroupCell::kColumns; ++column) {
    // The backgrounds are children of the list and not of the scroll view, so they stand still
    // while the rows move over them.
    auto background = pf::Scale9Sprite::create(kColumnImage, pf::Rect(20, 20, 20, 20));
    background->setPreferredSize(pf::Size(columnWidth(column), kHeight));
    background->setAnchorPoint(pf::Vec2(0, 0));
    background->setPosition(columnLeft(column), 0);
    addChild(background, 0);
  }
  scrollView_ = pf::ScrollView::create();
  scrollView_->setDirection(pf::ScrollDirection::Vertical);
  scrollView_->setContentSize(pf::Size(kWidth, kHeight));
  scrollView_->setBounceEnabled(true);
  scrollView_->setScrollBarEnabled(false);
  addChild(scrollView_, 1);
  setScrollEnabled(false);
}

void SituationGroupListView::reloadView(const pf::Table& info) {
  // Rows are detached from the scroll view before the vector lets go of them; clearing alone would
  // leave them on screen, as their parent holds them too.
  for (const auto& cell : cells_) cell->removeFromParent();
  cells_.clear();
  auto self = std::static_pointer_cast<SituationGroupListView>(shared_from_this());
  for (const pf::Table& row : pf::TableReader::listField(info, "list")) {
    auto cell = SituationGroupCell::create();
    cell->setTarget(self);
    cell->reloadView(row);
    scrollView_->addChild(cell);
    cells_.push_back(cell);
  }
  // The container needs its new size before the jump, or the top would be that of the old content.
  stackRows();
  scrollView_->jumpToTop();
  setScrollEnabled(contentHeight_ > kHeight);
}

// The gap is counted after the last row as well. Three collapsed rows make 3 * (124 + 9) = 399 and
// still fit in 400; expanding one adds 91 and makes 490, which scrolls.
void SituationGroupListView::stackRows() {
  contentHeight_ = 0;
  for (const auto& cell : cells_) contentHeight_ += cell->getHeight() + kRowGap;
  scrollView_->setInnerContainerSize(pf::Size(kWidth, contentHeight_));
  // The container is never lower than the view, so the rows hang from its top.
  float top = scrollView_->getInnerContainerSize().height;
  // For those 490 points with the first row expanded, the rows' bottom edges land at 275, 142 and
  // 9.
  for (const auto& cell : cells_) {
    top -= cell->getHeight();
    cell->setPosition(0, top);
    top -= kRowGap;
  }
}

void SituationGroupListView::setScrollEnabled(bool enabled) {
  scrollEnabled_ = enabled;
  scrollView_->setDirection(enabled ? pf::ScrollDirection::Vertical : pf::ScrollDirection::None);
}

// More than a query: it also switches scrolling and may move the view. Content that fits is sent
// back to the top, because with scrolling off the player could not undo an offset left from before
// a collapse.
bool SituationGroupListView::isStretchView() {
  if (contentHeight_ <= kHeight) {
    setScrollEnabled(false);
    scrollView_->jumpToTop();
    return false;
  }
  setScrollEnabled(true);
  return true;
}

void SituationGroupListView::groupSettleCellArrowOnClicked(SituationGroupCell& cell, VKButton& button, bool expanded) {
  (void)cell, (void)button, (void)expanded;
  // Resizing the container keeps its top edge where it was, so the rows in view stay in place.
  stackRows();
  // Reads the height that stackRows() has just set, so the two calls can't be swapped.
  const bool stretched = isStretchView();
  if (auto target = target_.as<SituationGroupListTarget>()) target->situationGroupListViewStretch(*this, stretched);
}

// This and the two handlers below pass the click on with its row, whose getData() tells the owner
// which table is meant.
void SituationGroupListView::clickedGroupOnlookers(SituationGroupCell& cell, VKButton& button) {
  if (auto target = target_.as<SituationGroupListTarget>()) target->clickedSituationGroupOnlookers(cell, button);
}

void SituationGroupListView::clickedGroupRedEnvelope(SituationGroupCell& cell, VKButton& button) {
  if (auto target = target_.as<SituationGroupListTarget>()) target->clickedSituationGroupRedEnvelope(cell, button);
}

void SituationGroupListView::clickedGroupMemberHeadNode(SituationGroupCell& cell, SituationGroupMemberNode& member) {
  if (auto target = target_.as<SituationGroupListTarget>()) target->clickedSituationGroupMemberHeadNode(cell, member);
}

}  // namespace mj
