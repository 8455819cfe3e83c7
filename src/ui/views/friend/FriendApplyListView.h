#pragma once
#include <memory>
#include <vector>

#include "ui/views/friend/FriendApplyCell.h"
#include "ui/views/friend/FriendListViewBase.h"

namespace mj {

class FriendApplyListView;

// What the request list tells its target (the friends window).
class FriendApplyListTarget : public virtual ViewTarget {
 public:
  virtual void applyListDidClickedCell(FriendApplyListView& list, FriendApplyCell& cell) = 0;
  virtual void friendApplyCellDidClickedAgree(FriendApplyListView& list, FriendApplyCell& cell) = 0;
  virtual void friendApplyCellDidClickedRefuse(FriendApplyListView& list, FriendApplyCell& cell) = 0;
};

// The friend requests received, in the order they arrived (no sorting).
class FriendApplyListView : public FriendListViewBase, public FriendApplyCellTarget {
 public:
  void updateApplyCount(int count, int limit) { updateCount(count, limit); }
  void applyCellDidClickedAgree(FriendApplyCell& cell) override;
  void applyCellDidClickedRefuse(FriendApplyCell& cell) override;

 protected:
  pf::TableViewCellPtr newCell() override;
  void fillCell(pf::TableViewCell& cell, const FriendDataPtr& record) override;
  void cellTouched(pf::TableViewCell& cell) override;
};

}  // namespace mj
