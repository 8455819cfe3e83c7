#pragma once
#include <memory>
#include <string>

#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/RichLabel.h"
#include "platform/render/Label.h"

namespace mj {

class PrivateGiftAlertLayer;
using PrivateGiftAlertLayerPtr = std::shared_ptr<PrivateGiftAlertLayer>;

// What the target of the gift dialog may offer: the player has seen the gift.
class PrivateGiftTarget : public virtual ViewTarget {
 public:
  virtual void getFreeGift() = 0;
};

// The hearts granted at the end of the first-visit guide: a frame titled "获得体力" with a close
// button, a message that names the hearts given and, under it, the heart icon and the count. The
// close button and the back key close it and tell the target; a tap outside does nothing. It
// appears without the pop-in.
class PrivateGiftAlertLayer : public AlertLayerBase, public FrameCloseTarget {
 public:
  static constexpr int kDefaultHeartNum = 30;
  static constexpr float kWidth = 578;
  static constexpr float kHeight = 320;

  // {heartNum}: 30 when absent.
  static PrivateGiftAlertLayerPtr create(const pf::Table& params);
  static void registerView();
  // The message and the count line for that many hearts.
  static std::string messageText(int heartNum);
  static std::string countText(int heartNum);

  explicit PrivateGiftAlertLayer(const pf::Table& params = {});

  int getHeartNum() const { return heartNum_; }
  const AlertFrameNodePtr& getFrameNode() const { return frameNode_; }
  const pf::LabelPtr& getMessageLabel() const { return messageLabel_; }
  const RichLabelPtr& getCountLabel() const { return countLabel_; }

  void close(pf::Node* sender = nullptr) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;

 private:
  void initLayout();

  int heartNum_ = kDefaultHeartNum;
  AlertFrameNodePtr frameNode_;
  pf::LabelPtr messageLabel_;
  RichLabelPtr countLabel_;
};

}  // namespace mj
