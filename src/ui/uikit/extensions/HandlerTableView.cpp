/*
 * Answers the table's data source and delegate calls from a stored parameter record, with the
 * object serving as both for itself.
 */
#include "ui/uikit/extensions/HandlerTableView.h"

namespace mj {

HandlerTableView::HandlerTableView(TableViewParams params) : params_(std::move(params)) {
  // The settings are read from the member because `params` has been moved from.
  setDirection(params_.direction);
  setVerticalFillOrder(params_.verticalFillOrder);
  setContentSize(params_.viewSize);
  setPosition(params_.bottomLeftPos);
  setDataSource(this);
  setDelegate(this);
}

std::size_t HandlerTableView::numberOfCellsInTableView(pf::TableView& table) {
  // The handler wins over the fixed number; with neither, the table is empty.
  if (params_.numberOfCellsInTableView) return params_.numberOfCellsInTableView(table);
  return params_.numberOfCells.value_or(0);
}

pf::TableViewCellPtr HandlerTableView::tableCellAtIndex(pf::TableView& table, std::size_t idx) {
  return params_.tableCellAtIndex(table, idx);
}

pf::Size HandlerTableView::tableCellSizeForIndex(pf::TableView& table, std::size_t idx) {
  // Sizes follow the same order: handler, fixed size, then a default Size.
  if (params_.cellSizeForTable) return params_.cellSizeForTable(table, idx);
  return params_.cellSize.value_or(pf::Size());
}

void HandlerTableView::tableCellTouched(pf::TableView& table, pf::TableViewCell& cell) {
  if (params_.tableCellTouched) params_.tableCellTouched(table, cell);
}

void HandlerTableView::scrollViewDidScroll(pf::TableView& table) {
  if (params_.scrollViewDidScroll) params_.scrollViewDidScroll(table);
}

}  // namespace mj
