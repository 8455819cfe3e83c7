/*
 * Feeds a vertical table view from a flat goods vector, cut into rows on request. Setting the data
 * source only stores the vector, so a reload must follow it. Taps climb from a goods cell to its
 * row and then to this list, which hands them to its target with itself as the sender.
 */
#include "ui/views/store/GoodsListView.h"

#include <algorithm>

#include "platform/engine/Director.h"

namespace mj {

GoodsListView::GoodsListView(std::optional<pf::Size> size, float bottomOffset) : bottomOffset_(bottomOffset) {
  const pf::Size shown = size.value_or(pf::Size(pf::Director::getInstance().getVisibleSize().width, 445));
  setContentSize(shown);
  // The table is never narrower than kLeastWidth, which holds three cells (3 × 231 = 693). A list
  // 600 wide keeps its own content size but gets a table of 696.
  tableView_ = pf::TableView::create(this, pf::Size(std::max(shown.width, kLeastWidth), shown.height));
  tableView_->setDirection(pf::ScrollDirection::Vertical);
  tableView_->setVerticalFillOrder(pf::VerticalFillOrder::TopDown);
  addChild(tableView_);
}

std::size_t GoodsListView::goodsRows() const {
  // Rounds up so that a part-filled row counts: 7 goods give (7 + 2) / 3 = 3 rows, and no goods
  // give 0.
  return (dataSource_.size() + kCellsPerRow - 1) / kCellsPerRow;
}

void GoodsListView::reloadListView(bool keepOffset) {
  // Height and offset are read before the reload, which rebuilds the content they describe.
  const float heightBefore = tableView_->getInnerContainerSize().height;
  const pf::Vec2 offset = tableView_->getInnerContainerPosition();
  tableView_->reloadData();
  const float heightAfter = tableView_->getInnerContainerSize().height;
  if (keepOffset && heightAfter > 0 && heightAfter == heightBefore) tableView_->setInnerContainerPosition(offset);
}

std::vector<GoodsRowCellPtr> GoodsListView::getShownRows() const {
  std::vector<GoodsRowCellPtr> rows;
  for (const auto& cell : tableView_->getCellsInUse()) {
    if (auto row = std::dynamic_pointer_cast<GoodsRowCell>(cell)) rows.push_back(row);
  }
  return rows;
}

std::size_t GoodsListView::numberOfCellsInTableView(pf::TableView&) {
  // An empty list gets no spacer row either; 7 goods give 3 + 1 = 4 cells.
  return dataSource_.empty() ? 0 : goodsRows() + 1;
}

pf::Size GoodsListView::tableCellSizeForIndex(pf::TableView&, std::size_t idx) {
  const float width = getContentSize().width;
  return idx < goodsRows() ? pf::Size(width, kRowHeight + kRowGap) : pf::Size(width, bottomOffset_);
}

pf::TableViewCellPtr GoodsListView::tableCellAtIndex(pf::TableView& table, std::size_t idx) {
  auto row = std::dynamic_pointer_cast<GoodsRowCell>(table.dequeueCell());
  if (!row) {
    const float width = getContentSize().width;
    row = std::make_shared<GoodsRowCell>(pf::Size(kCellWidth, kRowHeight - 20), kCellsPerRow, width);
    row->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  }
  // A reused row may have been the low spacer before, so its size is set each time, and before
  // resetData, which centres the cells by it.
  row->setContentSize(tableCellSizeForIndex(table, idx));
  std::vector<std::shared_ptr<GoodsData>> goods;
  // With 7 goods, row 2 takes only index 6, and spacer row 3 starts at 9, past the end, so it
  // stays empty.
  for (std::size_t i = idx * kCellsPerRow; i < (idx + 1) * kCellsPerRow && i < dataSource_.size(); ++i) {
    goods.push_back(dataSource_[i]);
  }
  row->resetData(goods);
  return row;
}

void GoodsListView::goodsCellOnClicked(GoodsCell& cell) {
  if (auto target = target_.as<GoodsListViewTarget>()) target->goodsListCellDidClicked(*this, cell);
}

}  // namespace mj
