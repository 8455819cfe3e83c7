/*
 * Supplies the request rows and relays what happens in them. newCell makes a row with this list as
 * its target, fillCell loads a record into it, and taps on the row or its buttons go up to the
 * list's own target with the list added.
 */
#include "ui/views/friend/FriendApplyListView.h"

namespace mj {

pf::TableViewCellPtr FriendApplyListView::newCell() {
  auto cell = std::make_shared<FriendApplyCell>();
  cell->setTarget(std::static_pointer_cast<FriendApplyListView>(shared_from_this()));
  return cell;
}

void FriendApplyListView::fillCell(pf::TableViewCell& cell, const FriendDataPtr& record) {
  if (auto* row = dynamic_cast<FriendApplyCell*>(&cell)) row->reloadView(record);
}

void FriendApplyListView::cellTouched(pf::TableViewCell& cell) {
  auto* row = dynamic_cast<FriendApplyCell*>(&cell);
  if (!row) return;
  if (auto target = target_.as<FriendApplyListTarget>()) target->applyListDidClickedCell(*this, *row);
}

void FriendApplyListView::applyCellDidClickedAgree(FriendApplyCell& cell) {
  // Keeps the list alive through the call, should the target let go of it.
  auto keep = shared_from_this();
  if (auto target = target_.as<FriendApplyListTarget>()) target->friendApplyCellDidClickedAgree(*this, cell);
}

void FriendApplyListView::applyCellDidClickedRefuse(FriendApplyCell& cell) {
  auto keep = shared_from_this();
  if (auto target = target_.as<FriendApplyListTarget>()) target->friendApplyCellDidClickedRefuse(*this, cell);
}

}  // namespace mj
