#pragma once
#include <memory>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/VKButton.h"
#include "platform/ui/EditBox.h"

namespace mj {

// "联系我们": a message of at most 140 characters for the login server, or the service hotline. The
// target (a FeedbackAlertTarget: the screen's feedback component) answers the three buttons; without
// it they only close.
class FeedbackAlertLayer : public AlertLayerBase, public FrameCloseTarget {
 public:
  static constexpr float kWidth = 700;
  static constexpr float kHeight = 440;
  static constexpr int kMaxLength = 140;
  static constexpr const char* kTitle = "联系我们";
  static constexpr const char* kPlaceHolder = "请输入您的宝贵意见";

  explicit FeedbackAlertLayer(const pf::Table& params = pf::Table::object());
  static std::shared_ptr<FeedbackAlertLayer> create();
  static void registerView();

  void submitOnClicked();
  void callServiceOnClicked();
  void close(pf::Node* sender = nullptr) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;
  void onExit() override;

  const pf::EditBoxPtr& getEditBox() const { return editBox_; }
  const VKButtonPtr& getSubmitButton() const { return submit_; }
  const VKButtonPtr& getServiceButton() const { return service_; }

 private:
  void initLayout();

  pf::EditBoxPtr editBox_;
  VKButtonPtr submit_, service_;
};

}  // namespace mj
