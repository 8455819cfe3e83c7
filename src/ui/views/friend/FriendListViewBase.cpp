/*
 * Runs a reusable table over a vector it does not own, with a count strip on top and one
 * highlighted row. reloadView stores the vector through setDataSource and then reloads; the table
 * calls back for the number of rows and for each row, and subclasses supply and fill the cells.
 * The caller must keep the vector alive as long as the view can redraw. A tap moves the highlight
 * before the subclass hears of it.
 */
#include "ui/views/friend/FriendListViewBase.h"

#include <cstdio>

#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "platform/engine/Director.h"

namespace mj {

const pf::Color4B FriendListViewBase::kFullColor(255, 40, 40, 255);
const pf::Color4B FriendListViewBase::kCountColor(255, 220, 60, 255);

namespace {

constexpr float kCountHeight = 28;

}  // namespace

FriendListViewBase::FriendListViewBase() {
  const pf::Size size(kWidth, pf::Director::getInstance().getVisibleSize().height - 25);
  setContentSize(size);
  TableViewParams table;
  table.viewSize = size;
  // Read afresh from the vector at each call, so a changed list shows its new length at the next
  // reloadData.
  table.numberOfCellsInTableView = [this](pf::TableView&) { return dataSource_ ? dataSource_->size() : 0; };
  table.tableCellAtIndex = [this](pf::TableView& view, std::size_t index) { return cellAtIndex(view, index); };
  table.cellSize = pf::Size(kWidth, kRowHeight);
  table.tableCellTouched = [this](pf::TableView&, pf::TableViewCell& cell) { touchCell(cell); };
  tableView_ = DisplayHelpers::newTableView(table);
  addChild(tableView_);

  countNode_ = CompatDisplay::newColorLayer(pf::Color4B(0, 0, 0, 128));
  countNode_->setVisible(false);
  addChild(countNode_, 2);
  countLabel_ = pf::Label::createWithSystemFont("", "", 22);
  countNode_->addChild(countLabel_);
}

void FriendListViewBase::showView(std::vector<FriendDataPtr>* list, int maxLimit) {
  reloadView(list, maxLimit);
  setVisible(true);
}

void FriendListViewBase::hideView() {
  if (auto* selectable = dynamic_cast<FriendSelectableCell*>(getSelectedCell())) selectable->setRowSelected(false);
  selectedCell_.reset();
  setVisible(false);
}

void FriendListViewBase::reloadView(std::vector<FriendDataPtr>* list, int maxLimit) {
  if (list && !list->empty()) {
    updateCount(static_cast<int>(list->size()), maxLimit > 0 ? maxLimit : kDefaultLimit);
    countNode_->setVisible(true);
  } else {
    countNode_->setVisible(false);
  }
  // Must come before the reload, whose callbacks read dataSource_; the other order would draw the
  // previous list.
  setDataSource(list);
  reloadListView(false);
}

void FriendListViewBase::reloadListView(bool keepOffset) {
  // Height and position are noted before reloadData, since the new layout may change both.
  const float before = tableView_->getInnerContainerSize().height;
  const pf::Vec2 offset = tableView_->getInnerContainerPosition();
  tableView_->reloadData();
  if (keepOffset && before > 0 && tableView_->getInnerContainerSize().height == before) {
    tableView_->setInnerContainerPosition(offset);
  }
}

void FriendListViewBase::updateCount(int count, int limit) {
  char text[32];
  std::snprintf(text, sizeof text, "%d/%d", count, limit);
  countLabel_->setString(text);
  countLabel_->setTextColor(limit <= count ? kFullColor : kCountColor);
  // Measured after the new text is set, as the strip follows its width: text 60 wide gives a strip
  // of 90, placed at 384 - 90 = 294.
  const pf::Size textSize = countLabel_->getContentSize();
  const pf::Size strip(textSize.width + 30, kCountHeight);
  countNode_->setContentSize(strip);
  countNode_->setPosition(getContentSize().width - strip.width, 0);
  countLabel_->setPosition(strip.width / 2, strip.height / 2);
}

void FriendListViewBase::touchCell(pf::TableViewCell& cell) {
  // The tap may make the target drop this list, so it holds itself until the call is over.
  auto keep = shared_from_this();
  pf::TableViewCell* previous = getSelectedCell();
  if (previous && previous != &cell) {
    if (auto* selectable = dynamic_cast<FriendSelectableCell*>(previous)) selectable->setRowSelected(false);
  }
  selectedCell_ = std::static_pointer_cast<pf::TableViewCell>(cell.shared_from_this());
  if (auto* selectable = dynamic_cast<FriendSelectableCell*>(&cell)) selectable->setRowSelected(true);
  cellTouched(cell);
}

pf::TableViewCellPtr FriendListViewBase::cellAtIndex(pf::TableView& table, std::size_t index) {
  pf::TableViewCellPtr cell = table.dequeueCell();
  if (!cell) {
    cell = newCell();
    ++createdCells_;
  }
  // An index past the end gets an empty record instead of reading outside the vector. The record
  // is passed as a temporary, so a row that needs it later must store its own copy.
  fillCell(*cell, dataSource_ && index < dataSource_->size() ? (*dataSource_)[index] : nullptr);
  return cell;
}

}  // namespace mj
