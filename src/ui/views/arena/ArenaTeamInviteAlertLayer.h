#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/NetImage.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/AlertViewArgs.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Label.h"

namespace mj {

// A friend's invitation into his arena team, on any screen: the inviter's head and name, the
// message of its dialog row, refuse on the left (counting down to the invitation's end and then
// refusing by itself) and accept on the right. The frame's close button only closes: the
// invitation stays for a later screen.
class ArenaTeamInviteAlertLayer : public AlertLayerBase, public FrameCloseTarget {
 public:
  static constexpr float kWidth = 578;
  static constexpr float kHeight = 360;
  static constexpr float kHeadSide = 90;
  static constexpr int kNameWidth = 72;
  static constexpr float kDefaultSeconds = 10;
  static constexpr const char* kPlayingText = "您已经在游戏中，无法进入竞技模式";
  static constexpr const char* kNoGoldText = "您的金币不足，无法进入竞技模式";
  static constexpr const char* kRechargeReason = "竞技场-邀请组队";
  static constexpr const char* kEnteringText = "正在请求进入竞技场队伍中...";
  static constexpr float kLoadingDelay = 2;

  // Args: params {info = row 76 with the hall name in, data = the invitation, inviteEndTime}.
  static std::shared_ptr<ArenaTeamInviteAlertLayer> create(const AlertViewArgs& args);
  static void registerView();
  explicit ArenaTeamInviteAlertLayer(const AlertViewArgs& args);

  // By hand or when the time is up: the dialog closes and the refusal goes to the server.
  void refuseOnClicked();
  void acceptOnClicked();
  void close(pf::Node* sender = nullptr) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;

  const pf::Table& getData() const { return data_; }
  const VKButtonPtr& getRefuseButton() const { return refuseButton_; }
  const VKButtonPtr& getAcceptButton() const { return acceptButton_; }
  const RichLabelPtr& getMessageLabel() const { return messageLabel_; }
  const pf::LabelPtr& getNameLabel() const { return nameLabel_; }
  const AlertFrameNodePtr& getFrameNode() const { return frameNode_; }
  // Seconds the refusal waits: end time less now, 10 without an end time.
  float refuseSeconds() const;

 private:
  void initLayout(const pf::Table& info);
  void addInviter();
  void addButtons(const pf::Table& info);
  void answer(bool accept);

  pf::Table data_;
  std::optional<std::int64_t> inviteEndTime_;
  AlertFrameNodePtr frameNode_;
  std::shared_ptr<NetImage> head_;
  pf::LabelPtr nameLabel_;
  RichLabelPtr messageLabel_;
  VKButtonPtr refuseButton_;
  VKButtonPtr acceptButton_;
};

}  // namespace mj
