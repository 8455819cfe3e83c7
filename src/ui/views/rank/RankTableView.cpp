/*
 * Supplies the engine's table view with row counts, sizes and cells, and passes row clicks on to
 * the content view. initLayout creates the table and must run before reloadListView; the rows, the
 * board size and the has-more flag are set before a reload, since the counts and heights are
 * worked out from them.
 */
#include "ui/views/rank/RankTableView.h"

#include <algorithm>

#include "platform/base/TableReader.h"

namespace mj {

RankTableView::RankTableView(const pf::Table& params) : NodeBase(params) {
  const pf::Table& size = pf::TableReader::field(params, "size");
  setContentSize(pf::Size(pf::TableReader::fieldOr(size, "width", 648.f), pf::TableReader::fieldOr(size, "height", 300.f)));
}

void RankTableView::initLayout() {
  const pf::Size size = getContentSize();
  cellSize_ = pf::Size(size.width, kRowHeight);
  tableView_ = pf::TableView::create(this, size);
  tableView_->setDirection(pf::ScrollDirection::Vertical);
  tableView_->setVerticalFillOrder(pf::VerticalFillOrder::TopDown);
  tableView_->setBounceEnabled(true);
  addChild(tableView_);
}

std::size_t RankTableView::numberOfCellsInTableView(pf::TableView&) {
  const std::size_t loaded = dataSource_.size();
  if (hasMore_) return loaded + 1;
  // With 20 rows loaded and more to come the count is 21; with none to come and a board of 100 it
  // is 101. A negative board size counts as 0, and a board size below the loaded rows never cuts
  // them off.
  return std::max(static_cast<std::size_t>(std::max(rankCount_, 0)), loaded) + 1;
}

pf::Size RankTableView::tableCellSizeForIndex(pf::TableView& table, std::size_t idx) {
  if (!hasMore_ && idx + 1 == numberOfCellsInTableView(table)) return pf::Size(cellSize_.width, 0);
  return cellSize_;
}

pf::TableViewCellPtr RankTableView::tableCellAtIndex(pf::TableView& table, std::size_t) {
  if (auto reused = table.dequeueCell()) return reused;
  return std::make_shared<pf::TableViewCell>();
}

RankPlayerDataPtr RankTableView::rowAt(int rank) const {
  // Places below 1 are ruled out before the cast, which would turn a negative number into a huge
  // one.
  if (rank < 1 || static_cast<std::size_t>(rank) > dataSource_.size()) return nullptr;
  return dataSource_[static_cast<std::size_t>(rank - 1)];
}

bool RankTableView::isPagingRow(std::size_t idx) const {
  // The sixth row from the end triggers paging only in part of the list's range: 20 loaded rows
  // give index 15, while 5 or fewer give index 0. The subtraction is signed so that a short list
  // cannot wrap around.
  const long long at = std::max(0LL, static_cast<long long>(dataSource_.size()) - 5);
  return hasMore_ && static_cast<long long>(idx) == at;
}

void RankTableView::reloadListView(bool keepOffset) {
  // Height and offset must be read before reloadData, which changes the container.
  const float oldHeight = tableView_->getInnerContainerSize().height;
  const pf::Vec2 oldOffset = tableView_->getInnerContainerPosition();
  tableView_->reloadData();
  if (!keepOffset) return;
  const float growth = tableView_->getInnerContainerSize().height - oldHeight;
  // Going from 21 to 41 rows of 88 grows the container by 1760, so its y drops by 1760 and its top
  // edge stays where it was.
  tableView_->setInnerContainerPosition(pf::Vec2(oldOffset.x, oldOffset.y - growth));
}

void RankTableView::rankTableCellClickedCell(RankTableCell& cell, VKButton&) {
  // Holds the list until the call returns, in case the target lets go of it while handling the
  // click.
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<RankTableViewTarget>()) target->rankTableViewClickedCell(*this, cell);
}

void RankTableView::rankTableCellClickedAward(RankTableCell& cell, VKButton& button) {
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<RankTableViewTarget>()) target->rankTableViewClickedAward(*this, cell, button);
}

}  // namespace mj
