#pragma once
#include <memory>
#include <vector>

#include "services/models/friend/FriendData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/arena/team/ArenaTeamInviteListView.h"
#include "platform/render/Label.h"
#include "platform/ui/QrCodeNode.h"

namespace mj {

// The invitation panel at the right of the lobby: the title, "在线" with the count of friends online
// of all friends, and the friend list, or the share panel while the player has no friends.
class ArenaTeamInviteNode : public NodeBase {
 public:
  static constexpr float kWidth = 340;
  static constexpr float kHeight = 500;
  static constexpr float kShareFontSize = 24;
  static constexpr float kQrSide = 150;
  static constexpr const char* kTitleImage = "#btn_a_y_yqlb.png";
  static constexpr const char* kOnlineText = "在线";
  static constexpr const char* kLogoImage = "image/scene_bg/scene_bg_ds_logo.png";
  static constexpr const char* kNoFriendText = "您还没有添加好友";
  static constexpr const char* kQrCaption = "扫描二维码，\n立即下载畅玩";

  explicit ArenaTeamInviteNode(const pf::Table& params = pf::Table::object());

  void reloadView(int onlineCount, int inviteListSize, std::vector<FriendDataPtr> inviteList);
  // The list's taps go to the target given here.
  void setListTarget(const ViewTargetPtr& target);

  const ArenaTeamInviteListViewPtr& getListView() const { return listView_; }
  const pf::LabelPtr& getCountLabel() const { return countLabel_; }
  const pf::NodePtr& getSharePanel() const { return sharePanel_; }
  // None unless the share page's QR code is switched on.
  const pf::QrCodeNodePtr& getQrCode() const { return qrCode_; }
  // The address the QR code holds.
  static std::string shareLink();

 private:
  void addSharePanel();

  ArenaTeamInviteListViewPtr listView_;
  pf::LabelPtr countLabel_;
  pf::NodePtr sharePanel_;
  pf::QrCodeNodePtr qrCode_;
};

using ArenaTeamInviteNodePtr = std::shared_ptr<ArenaTeamInviteNode>;

}  // namespace mj
