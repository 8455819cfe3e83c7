/*
 * Feeds a horizontal table view with one cell per goods. A new data source shows only after a
 * reload, which also returns to the left end. Taps on a cell come back to this list, which passes
 * them to its target with itself as the sender.
 */
#include "ui/views/store/SmallGoodsListView.h"

#include <algorithm>

namespace mj {

SmallGoodsListView::SmallGoodsListView(const pf::Size& size) {
  setContentSize(size);
  tableView_ = pf::TableView::create(this, size);
  tableView_->setDirection(pf::ScrollDirection::Horizontal);
  addChild(tableView_);
}

void SmallGoodsListView::reloadListView() {
  tableView_->reloadData();
  tableView_->jumpToLeft();
}

std::vector<SmallGoodsCellPtr> SmallGoodsListView::getShownCells() const {
  std::vector<SmallGoodsCellPtr> cells;
  for (const auto& cell : tableView_->getCellsInUse()) {
    if (auto small = std::dynamic_pointer_cast<SmallGoodsCell>(cell)) cells.push_back(small);
  }
  // Sorted by x, so the result does not depend on the order in which the table keeps its cells.
  std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a->getPositionX() < b->getPositionX(); });
  return cells;
}

std::size_t SmallGoodsListView::numberOfCellsInTableView(pf::TableView&) { return dataSource_.size(); }

pf::Size SmallGoodsListView::tableCellSizeForIndex(pf::TableView&, std::size_t) {
  return pf::Size(kCellWidth, getContentSize().height);
}

pf::TableViewCellPtr SmallGoodsListView::tableCellAtIndex(pf::TableView& table, std::size_t idx) {
  auto cell = std::dynamic_pointer_cast<SmallGoodsCell>(table.dequeueCell());
  if (!cell) {
    cell = std::make_shared<SmallGoodsCell>(tableCellSizeForIndex(table, idx));
    // Set once when the cell is made; a reused cell keeps this list as its target. The list must
    // be owned by a shared_ptr by then.
    cell->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  }
  // The index is not checked here: it fits because the table's count comes from the same vector,
  // so a changed source needs a reload before more cells are asked for.
  cell->resetData(dataSource_[idx]);
  return cell;
}

void SmallGoodsListView::goodsCellOnClicked(GoodsCell& cell) {
  if (auto target = target_.as<SmallGoodsListViewTarget>()) target->goodsListCellDidClicked(*this, cell);
}

}  // namespace mj
