/*
 * Fills a table with one row per card friend and passes the rows' button presses on to its own
 * target. It replaces the base panel's layout, so the tip and share buttons are not created. The
 * table pulls counts, sizes and cells from data_; after setDataSource, resetData has to be called
 * to reload it.
 */
#include "ui/views/private/SearchInviteListView.h"

namespace mj {
namespace {

constexpr float kTitleBand = 56;
constexpr float kSideInset = 12;
constexpr int kEnterButton = 1;  // the row button's kind that enters the friend's room

}  // namespace

SearchInviteListViewPtr SearchInviteListView::create(const pf::Table& params) {
  auto list = std::make_shared<SearchInviteListView>(params);
  list->initLayout();
  return list;
}

void SearchInviteListView::initLayout() {
  setContentSize(pf::Size(kWidth, kHeight));
  auto plate = createBg(kWidth, kHeight);
  createTopLabel(*plate, kWidth, kHeight);
  // The table gets 400 - 24 = 376 by 400 - 56 - 12 = 332, which keeps it below the title band.
  tableView_ = pf::TableView::create(this, pf::Size(kWidth - 2 * kSideInset, kHeight - kTitleBand - kSideInset));
  tableView_->setDirection(pf::ScrollDirection::Vertical);
  tableView_->setVerticalFillOrder(pf::VerticalFillOrder::TopDown);
  tableView_->setPosition(kSideInset, kSideInset);
  plate->addChild(tableView_, 1);
}

void SearchInviteListView::resetData() { tableView_->reloadData(); }

void SearchInviteListView::enterBtnClick(SearchCell& row) {
  if (auto target = target_.as<SearchCellTarget>()) target->enterBtnClick(row);
}

std::size_t SearchInviteListView::numberOfCellsInTableView(pf::TableView&) { return data_ ? data_->size() : 0; }

pf::Size SearchInviteListView::cellSizeForTable(pf::TableView&) {
  // The cell is 108 high but the row drawn in it is 100, which leaves the gap of 8.
  return pf::Size(kWidth - 2 * kSideInset, kRowHeight + kRowGap);
}

pf::TableViewCellPtr SearchInviteListView::tableCellAtIndex(pf::TableView& table, std::size_t idx) {
  auto cell = std::dynamic_pointer_cast<SearchCell>(table.dequeueCell());
  if (!cell) {
    cell = SearchCell::create(
        {{"size", {{"width", kWidth - 2 * kSideInset}, {"height", kRowHeight}}}, {"btnType", kEnterButton}});
    // The list is the target of its rows. A reused row already has this target, so it is set just
    // once, on creation.
    cell->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  }
  if (data_ && idx < data_->size()) cell->resetData((*data_)[idx]);
  return cell;
}

}  // namespace mj
