#pragma once
#include <memory>

#include "services/models/friend/FriendData.h"
#include "ui/uikit/TableViewCellBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/friend/FriendListViewBase.h"
#include "ui/views/friend/FriendRowFace.h"

namespace mj {

class FriendApplyCell;

// What an applicant row's buttons tell its target (the request list).
class FriendApplyCellTarget : public virtual ViewTarget {
 public:
  virtual void applyCellDidClickedAgree(FriendApplyCell& cell) = 0;
  virtual void applyCellDidClickedRefuse(FriendApplyCell& cell) = 0;
};

// One friend request: the applicant's row face, "请求添加您为好友", and the accept and refuse buttons.
class FriendApplyCell : public TableViewCellBase, public FriendSelectableCell {
 public:
  static constexpr const char* kRequestText = "请求添加您为好友";

  explicit FriendApplyCell(const pf::Table& params = pf::Table::object());

  void reloadView(const FriendDataPtr& record);
  const FriendDataPtr& getData() const { return data_; }
  void showSelectedBg() { face_.setSelected(true); }
  void hideSelectedBg() { face_.setSelected(false); }
  void setRowSelected(bool selected) override { face_.setSelected(selected); }

  const FriendRowFace& getFace() const { return face_; }
  const VKButtonPtr& getAgreeButton() const { return agree_; }
  const VKButtonPtr& getRefuseButton() const { return refuse_; }

 private:
  FriendRowFace face_;
  FriendDataPtr data_;
  VKButtonPtr agree_, refuse_;
};

}  // namespace mj
