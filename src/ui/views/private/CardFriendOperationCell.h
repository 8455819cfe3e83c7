#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "services/models/private/CardFriendData.h"
#include "ui/uikit/TableViewCellBase.h"
#include "ui/views/private/CardFriendHeadNode.h"
#include "ui/views/private/PrivateCellButton.h"
#include "platform/render/Label.h"

namespace mj {

class CardFriendOperationCell;
using CardFriendOperationCellPtr = std::shared_ptr<CardFriendOperationCell>;

// What an operation row's buttons tell its target (the operation list).
class CardFriendOperationCellTarget : public virtual ViewTarget {
 public:
  virtual void inviteOnClicked(CardFriendOperationCell& cell) = 0;
  virtual void enterOnClicked(CardFriendOperationCell& cell) = 0;
};

// One row of the card-friend operation list: the friend's head with status and VIP badge, the
// name, an invite and an enter button, and a selection frame. Inviting is on only for an online
// friend who is not playing; entering is on for every friend. After an invite press the row
// refuses further invitations (canInvite false) for 5 s; the refusal belongs to the row object.
class CardFriendOperationCell : public TableViewCellBase {
 public:
  static constexpr pf::Size kSize{500, 104};
  static constexpr float kInviteCoolDown = 5;
  static constexpr const char* kDefaultName = "我是一个高端玩家";

  CardFriendOperationCell();

  // No record changes nothing.
  void resetData(const CardFriendDataPtr& cardFriend);
  // Sets the button's enabled state when it differs, greying a disabled button.
  void resetBtn(PrivateCellButton& button, bool enabled);
  void setSelectBgVisible(bool visible);
  bool getSelectBgVisible() const;
  void setHead(const std::string& icon, const std::string& defaultImage);

  std::int64_t getUid() const { return uid_; }
  void setUid(std::int64_t uid) { uid_ = uid; }
  const CardFriendDataPtr& getData() const { return data_; }
  void setData(CardFriendDataPtr data) { data_ = std::move(data); }
  bool getCanInvite() const { return canInvite_; }
  void setCanInvite(bool canInvite) { canInvite_ = canInvite; }

  const CardFriendHeadNodePtr& getHeadNode() const { return head_; }
  const PrivateCellButtonPtr& getInviteButton() const { return inviteButton_; }
  const PrivateCellButtonPtr& getEnterButton() const { return enterButton_; }
  const pf::LabelPtr& getNameLabel() const { return nameLabel_; }

 private:
  void inviteButtonOnClicked();
  void enterButtonOnClicked();

  std::int64_t uid_ = 0;
  CardFriendDataPtr data_;
  bool canInvite_ = true;
  CardFriendHeadNodePtr head_;
  pf::LabelPtr nameLabel_;
  PrivateCellButtonPtr inviteButton_;
  PrivateCellButtonPtr enterButton_;
  pf::NodePtr selectBg_;
};

}  // namespace mj
