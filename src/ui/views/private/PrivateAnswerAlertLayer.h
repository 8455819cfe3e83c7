#pragma once
#include <memory>
#include <string>

#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/private/CardFriendHeadNode.h"
#include "platform/base/Table.h"
#include "platform/render/Label.h"

namespace mj {

// The base of the private-room messages a player answers with two buttons (an invitation, a
// card-friend application): a titled frame without a close button, the sender's head (not
// tappable) with his nickname and a message beside it, and a left and a right button that report to the target's alertDidClickedLeft and
// alertDidClickedRight, or close the dialog when the target lacks them. The back key and outside
// taps do not close it.
class PrivateAnswerAlertLayer : public AlertLayerBase, public FrameCloseTarget {
 public:
  static constexpr float kWidth = 578;
  static constexpr float kHeight = 340;
  // Where the nickname, the message and what goes under them begin, right of the head.
  static constexpr float kTextLeft = 150;

  explicit PrivateAnswerAlertLayer(const pf::Table& params = {});

  const AlertFrameNodePtr& getFrameNode() const { return frameNode_; }
  const VKButtonPtr& getLeftButton() const { return leftButton_; }
  const VKButtonPtr& getRightButton() const { return rightButton_; }
  const pf::LabelPtr& getNameLabel() const { return nameLabel_; }
  const pf::LabelPtr& getMessageLabel() const { return messageLabel_; }
  const CardFriendHeadNodePtr& getHeadNode() const { return headNode_; }

  virtual void alertDidClickedLeft(VKButton& button);
  virtual void alertDidClickedRight(VKButton& button);
  void frameNodeDidClickedClose(NodeBase& frame) override { (void)frame; }

 protected:
  struct Texts {
    std::string title, nickname, message, left, right;
  };
  // Lays the dialog out with the sender's head from his `fromuid`, `icon` and `sex` (the default
  // picture by sex until the picture is in); needs the finished dialog.
  void initLayout(const Texts& texts, const pf::Table& sender);
  const pf::NodePtr& body() const { return getRootNode(); }

 private:
  VKButtonPtr makeButton(int type, const std::string& title, bool left);

  AlertFrameNodePtr frameNode_;
  void addHead(const pf::Table& sender);

  CardFriendHeadNodePtr headNode_;
  VKButtonPtr leftButton_, rightButton_;
  pf::LabelPtr nameLabel_, messageLabel_;
};

}  // namespace mj
