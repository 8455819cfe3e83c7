#pragma once
#include <memory>

#include "services/models/friend/FriendData.h"
#include "ui/uikit/TableViewCellBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/friend/FriendListViewBase.h"
#include "ui/views/friend/FriendRowFace.h"
#include "ui/views/public/RedPointNode.h"

namespace mj {

class FriendCell;

// What a friend row's chat button tells its target (the friend list).
class FriendCellTarget : public virtual ViewTarget {
 public:
  virtual void friendCellDidClickedChat(FriendCell& cell) = 0;
};

// One friend in the friend list: the common row face, the intimacy badge, and the chat button
// with the friend's unread count. The chat button lets the touch through, so the row under it
// sees the same tap.
class FriendCell : public TableViewCellBase, public FriendSelectableCell {
 public:
  static constexpr float kWidth = FriendRowFace::kWidth;
  static constexpr float kHeight = FriendRowFace::kHeight;

  explicit FriendCell(const pf::Table& params = pf::Table::object());

  void reloadView(const FriendDataPtr& record);
  // Refreshes the red point alone from the manager's count for this friend.
  void reloadFriendUnread();
  void showSelectedBg() { face_.setSelected(true); }
  void hideSelectedBg() { face_.setSelected(false); }
  void setRowSelected(bool selected) override { face_.setSelected(selected); }
  const FriendDataPtr& getData() const { return data_; }

  const FriendRowFace& getFace() const { return face_; }
  const VKButtonPtr& getChatButton() const { return chatButton_; }
  const std::shared_ptr<RedPointNode>& getRedPoint() const { return redPoint_; }
  const pf::LabelPtr& getIntimacyLabel() const { return intimacy_; }

 private:
  FriendRowFace face_;
  FriendDataPtr data_;
  VKButtonPtr chatButton_;
  std::shared_ptr<RedPointNode> redPoint_;
  pf::LabelPtr intimacy_;
};

using FriendCellPtr = std::shared_ptr<FriendCell>;

}  // namespace mj
