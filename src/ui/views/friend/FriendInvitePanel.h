#pragma once
#include <memory>
#include <string>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"

namespace mj {

// What the invite tab's buttons tell its target (the friends window).
class FriendInvitePanelTarget : public virtual ViewTarget {
 public:
  virtual void shareOnClicked() = 0;
  virtual void getShareRewardOnClicked() = 0;
};

// The invite tab, 406 wide: the invite picture, one of "分享领金币" (not shared today), "领 金 币"
// (shared, reward open) and "分  享" (reward claimed) at one place, and with the QR switch the QR code
// of the share link beside "扫描二维码，\n立即下载畅玩".
class FriendInvitePanel : public NodeBase {
 public:
  static constexpr float kWidth = 406;
  static constexpr const char* kShare = "分  享";
  static constexpr const char* kGetReward = "领 金 币";
  static constexpr const char* kShareForReward = "分享领金币";

  FriendInvitePanel(float height, bool withQr, const std::string& link);

  // The button of a share state.
  static const char* buttonFor(bool shared, bool claimed);
  void showButton(const char* title);

  const VKButtonPtr& getShareBtn() const { return shareBtn_; }
  const VKButtonPtr& getFriendShareRewardBtn() const { return getFriendShareRewardBtn_; }
  const VKButtonPtr& getFriendShareBtn() const { return friendShareBtn_; }
  const pf::NodePtr& getQrBlock() const { return qrBlock_; }

 private:
  VKButtonPtr addButton(int type, const char* title, float y, bool reward);

  VKButtonPtr shareBtn_, getFriendShareRewardBtn_, friendShareBtn_;
  pf::NodePtr qrBlock_;
};

}  // namespace mj
