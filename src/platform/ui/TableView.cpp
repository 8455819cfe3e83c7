/*
 * Shows a long list through the few cells in view. reloadData asks the source for the sizes and
 * sums them into offsets_; from these and the container position, scrolled and indexAt find which
 * indexes are in sight. refreshCells then recycles the cells outside that range and has
 * updateCellAtIndex fetch the absent ones, again on each onContainerMoved. The cell count comes
 * from offsets_, so a change in the source's count or sizes takes effect at the next reloadData.
 */
#include "platform/ui/TableView.h"

#include <algorithm>

namespace pf {

// The new table has no offsets and so no cells until a reload.
TableViewPtr TableView::create(TableViewDataSource* source, const Size& viewSize) {
  auto table = std::make_shared<TableView>();
  table->setDataSource(source);
  table->setContentSize(viewSize);
  return table;
}

TableView::TableView() { setBounceEnabled(true); }

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
  if (fillOrder_ == order) return;
  fillOrder_ = order;
  if (source_) reloadData();
}

float TableView::scrolled() const {
  const Vec2& p = getInnerContainerPosition();
  if (!vertical()) return -p.x;
  // Top down, y is minus the excess when the top is in view and 0 when the bottom is. Content of
  // 1000 in a view of 400 has an excess of 600, so y -500 means 100 scrolled.
  const float excess = getInnerContainerSize().height - getContentSize().height;
  return fillOrder_ == VerticalFillOrder::TopDown ? p.y + excess : -p.y;
}

std::size_t TableView::indexAt(float distance) const {
  const std::size_t n = getNumberOfCells();
  // Needed before the search: offsets_ may still be empty here, and end() - 1 would then be
  // invalid.
  if (n == 0) return 0;
  // The last cell whose start is at or before the distance.
  auto it = std::upper_bound(offsets_.begin(), offsets_.end() - 1, distance);
  // The total at the end of offsets_ is left out of the search. With 0, 50, 100, 150 a distance of
  // 75 stops at the 100, index 2, and gives cell 1; a distance of exactly 50 gives cell 1 as well.
  const std::size_t idx = it == offsets_.begin() ? 0 : static_cast<std::size_t>(it - offsets_.begin()) - 1;
  return std::min(idx, n - 1);
}

void TableView::placeCell(TableViewCell& cell, std::size_t idx) const {
  cell.setAnchorPoint(Vec2(0, 0));
  const float start = offsets_[idx];
  const float length = offsets_[idx + 1] - start;
  // A cell without a size of its own takes its slot, so touches find it.
  if (cell.getContentSize() == Size())
    cell.setContentSize(vertical() ? Size(getContentSize().width, length) : Size(length, getContentSize().height));
  if (!vertical()) {
    cell.setPosition(start, 0);
  } else if (fillOrder_ == VerticalFillOrder::TopDown) {
    // Positions count from the bottom, so the start is taken off the height: content 1000, start
    // 100 and length 50 give y 850.
    cell.setPosition(0, getInnerContainerSize().height - start - length);
  } else {
    cell.setPosition(0, start);
  }
}

void TableView::reloadData() {
  // Walks a copy, since recycle calls the delegate, which may change inUse_ through the table.
  for (const auto& cell : std::vector<TableViewCellPtr>(inUse_)) recycle(cell);
  inUse_.clear();
  // The leading 0 makes the list one longer than the cell count: lengths 50 and 30 give 0, 50, 80.
  // A table without cells keeps just the 0.
  offsets_.assign(1, 0.0f);
  if (source_) {
    const std::size_t n = source_->numberOfCellsInTableView(*this);
    for (std::size_t i = 0; i < n; ++i) {
      const Size s = source_->tableCellSizeForIndex(*this, i);
      offsets_.push_back(offsets_.back() + (vertical() ? s.height : s.width));
    }
  }
  const Size view = getContentSize();
  // While this is set onContainerMoved returns at once, so size and position change together
  // without a refresh or a delegate call for a half-finished layout.
  reloading_ = true;
  setInnerContainerSize(vertical() ? Size(view.width, offsets_.back()) : Size(offsets_.back(), view.height));
  const bool topFirst = vertical() && fillOrder_ == VerticalFillOrder::TopDown;
  setInnerContainerPosition(Vec2(0, topFirst ? minPosition().y : 0));
  reloading_ = false;
  refreshCells();
}

// Hands out the cell that has waited longest and lets go of it. Its index was reset, but the
// content is still that of its last row, so the source must refill it.
TableViewCellPtr TableView::dequeueCell() {
  if (free_.empty()) return nullptr;
  TableViewCellPtr cell = free_.front();
  free_.pop_front();
  return cell;
}

TableViewCellPtr TableView::cellAtIndex(std::size_t idx) const {
  for (const auto& cell : inUse_)
    if (cell->getIdx() == idx) return cell;
  return nullptr;
}

std::vector<TableViewCellPtr> TableView::getCellsInUse() const { return inUse_; }

void TableView::recycle(const TableViewCellPtr& cell) {
  // Called before reset, so the delegate can still read which index the cell had.
  if (delegate_) delegate_->tableCellWillRecycle(*this, *cell);
  free_.push_back(cell);
  // Kept alive in the free list; its actions and listeners stay for when it comes back.
  removeChild(cell, false);
  cell->reset();
}

// The old cell is recycled before the source is asked, so dequeueCell may hand that same cell
// back. If the source answers nullptr the slot stays empty, and a later refresh asks again.
void TableView::updateCellAtIndex(std::size_t idx) {
  if (!source_ || idx >= getNumberOfCells()) return;
  if (auto old = cellAtIndex(idx)) {
    inUse_.erase(std::find(inUse_.begin(), inUse_.end(), old));
    recycle(old);
  }
  TableViewCellPtr cell = source_->tableCellAtIndex(*this, idx);
  if (!cell) return;
  cell->setIdx(idx);
  placeCell(*cell, idx);
  if (cell->getParent() != getInnerContainer()) addChild(cell);
  // Inserting at the sorted place keeps inUse_ in index order, even when scrolling back adds lower
  // indexes.
  inUse_.insert(std::upper_bound(inUse_.begin(), inUse_.end(), cell,
                                 [](const TableViewCellPtr& a, const TableViewCellPtr& b) {
                                   return a->getIdx() < b->getIdx();
                                 }),
                cell);
}

void TableView::refreshCells() {
  const std::size_t n = getNumberOfCells();
  if (n == 0 || !source_) return;
  const float from = scrolled();
  const float length = vertical() ? getContentSize().height : getContentSize().width;
  // During a bounce the distance can be negative, so it is raised to 0. With cells of 50, a view
  // of 200 and 75 scrolled, first is 1 and last is the cell at 275, which is 5.
  const std::size_t first = indexAt(std::max(0.0f, from));
  // The cell under the far edge counts too: the view shows the cells that fit plus one in between.
  const std::size_t last = indexAt(std::max(0.0f, from + length));
  // Cells out of sight go back first, so the new ones can reuse them.
  for (const auto& cell : std::vector<TableViewCellPtr>(inUse_)) {
    if (cell->getIdx() >= first && cell->getIdx() <= last) continue;
    inUse_.erase(std::find(inUse_.begin(), inUse_.end(), cell));
    recycle(cell);
  }
  for (std::size_t i = first; i <= last; ++i)
    if (!cellAtIndex(i)) updateCellAtIndex(i);
}

void TableView::onContainerMoved() {
  if (reloading_) return;
  refreshCells();
  if (delegate_) delegate_->scrollViewDidScroll(*this);
}

void TableView::scrollToCellWithIndex(std::size_t idx, float seconds) {
  if (idx >= getNumberOfCells()) return;
  const float start = offsets_[idx];
  Vec2 p;
  if (!vertical()) {
    p = Vec2(-start, 0);
  } else if (fillOrder_ == VerticalFillOrder::TopDown) {
    // The reverse of scrolled: content 1000, view 400 and start 100 give y -500.
    p = Vec2(0, start - (getInnerContainerSize().height - getContentSize().height));
  } else {
    p = Vec2(0, -start);
  }
  scrollToPosition(p, seconds);
}

void TableView::onTapped(const Touch& touch) {
  if (!delegate_) return;
  for (const auto& cell : inUse_) {
    if (!cell->hitTest(touch.getLocation())) continue;
    TableViewCellPtr held = cell;  // the delegate may reload the table
    delegate_->tableCellTouched(*this, *held);
    // The loop must end here, because the delegate may have changed inUse_.
    return;
  }
}

}  // namespace pf
