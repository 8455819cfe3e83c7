#pragma once
#include <memory>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Label.h"

namespace mj {

class CardFriendFullAlertLayer;
using CardFriendFullAlertLayerPtr = std::shared_ptr<CardFriendFullAlertLayer>;

// The notice that the card-friend list is full: a frame titled "牌友已满" with a close button, the
// text, a green "取  消" that closes it and a yellow "整理牌友" for the controller's advert confirm.
// The close button goes to the controller's advert close (AdAlertTarget). Without one both only close.
// The back key and outside taps leave it open.
class CardFriendFullAlertLayer : public AlertLayerBase, public FrameCloseTarget {
 public:
  static constexpr float kWidth = 520;
  static constexpr float kHeight = 280;
  static constexpr const char* kTitle = "牌友已满";
  static constexpr const char* kText = "牌友已满，不可申请进入房间";
  static constexpr const char* kCancelTitle = "取  消";
  static constexpr const char* kTidyTitle = "整理牌友";

  static CardFriendFullAlertLayerPtr create();
  CardFriendFullAlertLayer();

  const pf::LabelPtr& getTextLabel() const { return textLabel_; }
  const VKButtonPtr& getCancelButton() const { return cancelButton_; }
  const VKButtonPtr& getTidyButton() const { return tidyButton_; }

  void tidyOnClicked();
  void close(pf::Node* sender = nullptr) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;

 private:
  void initLayout();
  VKButtonPtr addButton(int type, const char* title, float x);

  pf::LabelPtr textLabel_;
  VKButtonPtr cancelButton_, tidyButton_;
};

}  // namespace mj
