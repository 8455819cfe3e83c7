#pragma once
#include <cstdint>
#include <memory>

#include "services/models/private/PrivatePlayerData.h"
#include "ui/uikit/TableViewCellBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/private/CardFriendHeadNode.h"
#include "platform/render/Label.h"

namespace mj {

class InviteListViewCell;
using InviteListViewCellPtr = std::shared_ptr<InviteListViewCell>;

// What an invite row's target (the invite list dialog) may offer: the row's button was pressed.
class InviteListViewCellTarget : public virtual ViewTarget {
 public:
  virtual void invitedOnClicked(InviteListViewCell& row) = 0;
};

// One invitable card friend at the private table: a translucent grey plate, the friend's head (not
// tappable), his nickname in a dark box and one button on the right: "上  桌" for a friend who
// watches in this room, "邀  请" for anyone else. After its target has heard a tap, an enabled row
// locks itself for 5 s; a tap on a locked row still reaches the target (which refuses it) and does
// not restart the lock. Showing a record unlocks the row at once.
class InviteListViewCell : public TableViewCellBase {
 public:
  static constexpr float kWidth = 600;
  static constexpr float kHeight = 100;
  static constexpr float kLockTime = 5.0f;
  static constexpr const char* kDefaultName = "我是一个高端玩家";
  static constexpr const char* kSeatText = "上  桌";
  static constexpr const char* kInviteText = "邀  请";

  static InviteListViewCellPtr create();
  InviteListViewCell() = default;

  // Shows the friend, takes his uid and unlocks the row; none changes nothing.
  void resetData(const PrivatePlayerDataPtr& player);

  std::int64_t getUid() const { return uid_; }
  void setUid(std::int64_t uid) { uid_ = uid; }
  bool getEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

  const CardFriendHeadNodePtr& getHeadNode() const { return headNode_; }
  const pf::LabelPtr& getNameLabel() const { return nameLabel_; }
  const VKButtonPtr& getSeatButton() const { return seatButton_; }
  const VKButtonPtr& getInviteButton() const { return inviteButton_; }

  // What a tap on either button does: tells the target, then locks an unlocked row.
  void buttonOnClicked();

 private:
  void initLayout();
  VKButtonPtr addButton(const char* text);
  void lock();

  std::int64_t uid_ = 0;
  bool enabled_ = true;
  CardFriendHeadNodePtr headNode_;
  pf::LabelPtr nameLabel_;
  VKButtonPtr seatButton_, inviteButton_;
};

}  // namespace mj
