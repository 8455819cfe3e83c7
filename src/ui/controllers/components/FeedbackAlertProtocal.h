#pragma once
#include <string>

#include "ui/controllers/components/ControllerComponent.h"
#include "ui/uikit/AlertLayerBase.h"

namespace mj {

// Answers the feedback dialog, which checks that its text is not empty before it sends. A text with
// a sensitive word, no network or a message that cannot be sent leaves the dialog open with a
// toast; a sent message closes it with the thanks only when the server answers 200, any other
// answer leaves it open with its text. Attached to the home and authorization controllers.
class FeedbackAlertProtocal : public ControllerComponent {
 public:
  static constexpr const char* kSensitiveWordText = "反馈失败，反馈信息中带有敏感词~";
  static constexpr const char* kSendFailedText = "反馈失败，稍后再试";

  FeedbackAlertProtocal() : ControllerComponent("FeedbackAlertProtocal") {}

  void feedbackAlertDidClickedSend(AlertLayerBase& dialog, const std::string& text);
  void feedbackAlertDidClickedCallService(AlertLayerBase& dialog);
  void feedbackAlertDidClickedClose(AlertLayerBase& dialog);
};

}  // namespace mj
