#pragma once
#include <memory>

#include "services/models/friend/FriendData.h"
#include "ui/uikit/TableViewCellBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/friend/FriendHeadNode.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace mj {

class ArenaTeamInviteCell;

// What a friend row tells its list: its invite button was pressed.
struct ArenaTeamInviteCellTarget : public virtual ViewTarget {
  virtual void arenaTeamInviteCellDidClickedInvite(ArenaTeamInviteCell& cell) = 0;
};

// One friend in the invitation panel: plate (online or offline), head, name with the sex mark,
// status and arena title, and the invite button. The countdown of an invitation lives on the cell
// and on the friend's deadline, so a reload picks it up again.
class ArenaTeamInviteCell : public TableViewCellBase {
 public:
  static constexpr float kWidth = 320;
  static constexpr float kHeight = 96;
  static constexpr float kNameFontSize = 24;
  static constexpr float kInfoFontSize = 20;
  static constexpr float kHeadScale = 0.9f;
  static constexpr const char* kInviteTitle = "邀  请";
  static constexpr const char* kInvitedTitle = "已邀请";
  static constexpr const char* kOnlinePlate = "#btn_b_02.png";
  static constexpr const char* kOfflinePlate = "#btn_b_01.png";
  static constexpr const char* kSexBackground = "image/public/public_sex_bg.png";

  explicit ArenaTeamInviteCell(const pf::Table& params = pf::Table::object());

  void reloadView(const FriendDataPtr& friendData);
  const FriendDataPtr& getData() const { return friend_; }
  // The invitation starts: the button disabled for the friend's countdown, the status "邀请中".
  void setInviteing();
  // After `seconds` the countdown ends: the deadline cleared, the button enabled again.
  void tickInviteBtnStatus(long long seconds);

  const VKButtonPtr& getInviteButton() const { return inviteButton_; }
  const pf::LabelPtr& getNameLabel() const { return nameLabel_; }
  const pf::LabelPtr& getStatusLabel() const { return statusLabel_; }
  const pf::LabelPtr& getTitleLabel() const { return titleLabel_; }
  const pf::SpritePtr& getPlate() const { return plate_; }
  const std::shared_ptr<FriendHeadNode>& getHeadNode() const { return head_; }

 private:
  void setInviteEnabled(bool enabled);
  void refreshStatus();
  void paint(bool online);

  FriendDataPtr friend_;
  pf::SpritePtr plate_;
  std::shared_ptr<FriendHeadNode> head_;
  pf::LabelPtr nameLabel_;
  pf::SpritePtr sexBackground_;
  pf::SpritePtr sexMark_;
  pf::LabelPtr statusLabel_;
  pf::LabelPtr titleLabel_;
  VKButtonPtr inviteButton_;
};

using ArenaTeamInviteCellPtr = std::shared_ptr<ArenaTeamInviteCell>;

}  // namespace mj
