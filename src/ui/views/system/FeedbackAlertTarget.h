#pragma once
#include <string>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/ViewTarget.h"

namespace mj {

// What the feedback dialog reports to its target, the screen. A dialog whose target lacks it just
// closes.
class FeedbackAlertTarget : public virtual ViewTarget {
 public:
  // The text is never empty: the dialog asks for one first.
  virtual void feedbackAlertDidClickedSend(AlertLayerBase& dialog, const std::string& text) = 0;
  virtual void feedbackAlertDidClickedCallService(AlertLayerBase& dialog) = 0;
  virtual void feedbackAlertDidClickedClose(AlertLayerBase& dialog) = 0;
};

}  // namespace mj
