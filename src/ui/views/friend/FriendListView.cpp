/*
 * Orders the friends, makes and fills their rows, and passes row and chat taps on to the list's
 * target. The base class drives it: reloadView hands over the vector to sort, the table then asks
 * for rows, and touchCell ends in cellTouched. Between entering and leaving the screen it also
 * listens for unread changes, which redraw the rows without sorting again.
 */
#include "ui/views/friend/FriendListView.h"

#include <algorithm>

#include "services/models/friend/FriendManager.h"
#include "services/utils/MsgManager.h"

namespace mj {

bool FriendListView::comesBefore(const FriendData& a, const FriendData& b) {
  if (a.getOnline() != b.getOnline()) return a.getOnline();
  // A friend without an arena level ranks as level 1, so ahead of one at level 3 when both are
  // online.
  const int levelA = a.getArenaLv().value_or(1);
  const int levelB = b.getArenaLv().value_or(1);
  if (levelA != levelB) return levelA < levelB;
  if (a.getIntimacy() != b.getIntimacy()) return a.getIntimacy() < b.getIntimacy();
  return a.getUid() < b.getUid();
}

void FriendListView::setDataSource(std::vector<FriendDataPtr>* list) {
  dataSource_ = list;
  if (!list || list->empty()) return;
  // Sorts the caller's own vector. Empty records go last, and two of them compare as equal, as a
  // strict ordering requires.
  std::stable_sort(list->begin(), list->end(), [](const FriendDataPtr& a, const FriendDataPtr& b) {
    if (!a || !b) return a != nullptr && b == nullptr;
    return comesBefore(*a, *b);
  });
}

pf::TableViewCellPtr FriendListView::newCell() {
  auto cell = std::make_shared<FriendCell>();
  cell->setTarget(std::static_pointer_cast<FriendListView>(shared_from_this()));
  return cell;
}

void FriendListView::fillCell(pf::TableViewCell& cell, const FriendDataPtr& record) {
  if (auto* row = dynamic_cast<FriendCell*>(&cell)) row->reloadView(record);
}

void FriendListView::cellTouched(pf::TableViewCell& cell) {
  auto* row = dynamic_cast<FriendCell*>(&cell);
  if (!row) return;
  if (auto target = target_.as<FriendListTarget>()) target->friendListDidClickedCell(*this, *row);
}

void FriendListView::friendCellDidClickedChat(FriendCell& cell) {
  // Keeps the list alive while the target reacts. cellTouched needs no such hold, as touchCell
  // already has one.
  auto keep = shared_from_this();
  if (auto target = target_.as<FriendListTarget>()) target->friendListCellDidClickedChat(*this, cell);
}

void FriendListView::onEnterTransitionFinish() {
  FriendListViewBase::onEnterTransitionFinish();
  regMsg(this, [this](const std::string&, const BusPayload&) { reloadListView(true); }, FriendManager::kDidUpdateUnread);
}

void FriendListView::onExitTransitionStart() {
  unregAllMsg(this);
  FriendListViewBase::onExitTransitionStart();
}

}  // namespace mj
