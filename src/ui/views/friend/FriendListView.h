#pragma once
#include <memory>
#include <vector>

#include "ui/views/friend/FriendCell.h"
#include "ui/views/friend/FriendListViewBase.h"

namespace mj {

class FriendListView;

// What the friend list tells its target (the friends window).
class FriendListTarget : public virtual ViewTarget {
 public:
  virtual void friendListDidClickedCell(FriendListView& list, FriendCell& cell) = 0;
  virtual void friendListCellDidClickedChat(FriendListView& list, FriendCell& cell) = 0;
};

// The friend list: online friends first, then lower arena level, lower intimacy, lower uid. While
// on screen it follows the unread counts and redraws the rows in place, keeping the scroll
// position, so chat pushes do not move the list.
class FriendListView : public FriendListViewBase, public FriendCellTarget {
 public:
  // Whether a comes before b.
  static bool comesBefore(const FriendData& a, const FriendData& b);

  void friendCellDidClickedChat(FriendCell& cell) override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 protected:
  void setDataSource(std::vector<FriendDataPtr>* list) override;
  pf::TableViewCellPtr newCell() override;
  void fillCell(pf::TableViewCell& cell, const FriendDataPtr& record) override;
  void cellTouched(pf::TableViewCell& cell) override;
};

}  // namespace mj
