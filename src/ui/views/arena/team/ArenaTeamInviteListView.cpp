/*
 * Keeps a sorted copy of the friends and feeds it to a table of recycled invite cells. Each new
 * cell gets this list as its target, and the list passes a tap on to its own target together with
 * the cell, so the receiver can read the friend from it or start its countdown.
 */
#include "ui/views/arena/team/ArenaTeamInviteListView.h"

#include <algorithm>
#include <tuple>

#include "ui/views/arena/team/ArenaTeamRootTarget.h"

namespace mj {

ArenaTeamInviteListView::ArenaTeamInviteListView(const pf::Size& size) {
  setContentSize(size);
  tableView_ = pf::TableView::create(this, size);
  tableView_->setDirection(pf::ScrollDirection::Vertical);
  tableView_->setVerticalFillOrder(pf::VerticalFillOrder::TopDown);
  addChild(tableView_);
}

void ArenaTeamInviteListView::sortFriends(std::vector<FriendDataPtr>& list) {
  auto key = [](const FriendDataPtr& f) {
    // Tuples compare from left to right, so a later value counts only when all earlier ones are
    // equal. Online maps to 0 to come first, a missing arena level counts as 1, and the uid
    // settles remaining ties.
    return std::make_tuple(f->getOnline() ? 0 : 1, f->getStatus(), f->getArenaLv().value_or(1), f->getIntimacy(), f->getUid());
  };
  std::sort(list.begin(), list.end(), [&](const FriendDataPtr& a, const FriendDataPtr& b) { return key(a) < key(b); });
}

void ArenaTeamInviteListView::reloadView(std::vector<FriendDataPtr> list) {
  sortFriends(list);
  // Stored before reloadData, because the table asks this object for the count and the rows.
  data_ = std::move(list);
  tableView_->reloadData();
}

std::vector<ArenaTeamInviteCellPtr> ArenaTeamInviteListView::getShownCells() const {
  std::vector<ArenaTeamInviteCellPtr> cells;
  for (std::size_t i = 0; i < data_.size(); ++i) {
    // A row without a cell at the moment fails the cast and is skipped.
    if (auto cell = std::dynamic_pointer_cast<ArenaTeamInviteCell>(tableView_->cellAtIndex(i))) cells.push_back(cell);
  }
  return cells;
}

void ArenaTeamInviteListView::arenaTeamInviteCellDidClickedInvite(ArenaTeamInviteCell& cell) {
  if (auto target = target_.as<ArenaTeamRootTarget>()) target->arenaTeamInviteListCellDidClickedInvite(*this, cell);
}

std::size_t ArenaTeamInviteListView::numberOfCellsInTableView(pf::TableView&) { return data_.size(); }

pf::Size ArenaTeamInviteListView::cellSizeForTable(pf::TableView&) {
  // The row is 96 + 6 = 102 high, which leaves the gap between plates.
  return pf::Size(ArenaTeamInviteCell::kWidth, ArenaTeamInviteCell::kHeight + kRowGap);
}

pf::TableViewCellPtr ArenaTeamInviteListView::tableCellAtIndex(pf::TableView& table, std::size_t idx) {
  auto cell = std::dynamic_pointer_cast<ArenaTeamInviteCell>(table.dequeueCell());
  if (!cell) {
    cell = TableViewCellBase::create<ArenaTeamInviteCell>();
    // Set once, as a recycled cell keeps its target. shared_from_this needs the list to be held by
    // a shared_ptr, as it is not yet in the constructor; data_ is empty then, so no row is due.
    cell->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  }
  if (idx < data_.size()) cell->reloadView(data_[idx]);
  return cell;
}

}  // namespace mj
