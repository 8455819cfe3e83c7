#pragma once
#include "ui/controllers/components/ControllerComponent.h"

namespace mj {

class VKButton;

// Answers the rules button of the ranked-match dialog. Attached to every controller.
class RankmatchAlertProtocal : public ControllerComponent {
 public:
  RankmatchAlertProtocal() : ControllerComponent("RankmatchAlertProtocal") {}

  // Opens the rules of the current ranked match in a text dialog without a number (its close only
  // closes); the log tells a pressed button ("规则") from the dialog's own opening ("自动弹规则").
  void rankmatchAlertDidClickedRule(const VKButton* button);
};

}  // namespace mj
