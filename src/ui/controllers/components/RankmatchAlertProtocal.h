#pragma once
#include "ui/controllers/components/ControllerComponent.h"

namespace mj {

class VKButton;

// The ranked match seen from a screen: the rules button of its dialog and the sign-up for a round
// with its answer. Attached to every controller.
class RankmatchAlertProtocal : public ControllerComponent {
 public:
  static constexpr float kSignupShowDelay = 1;
  static constexpr float kSignupTimeout = 15;

  RankmatchAlertProtocal() : ControllerComponent("RankmatchAlertProtocal") {}

  // Opens the rules of the current ranked match in a text dialog without a number (its close only
  // closes); the log tells a pressed button ("规则") from the dialog's own opening ("自动弹规则").
  void rankmatchAlertDidClickedRule(const VKButton* button);
  // Signs up for a ranked-match round behind a blocking indicator (after 1 s, 15 s time-out).
  void signupRankmatch(int id, int modelId, int roundId);

  void initEventListener() override;
  void handlerRankmatchSignup(const BusPayload& msg);
};

}  // namespace mj
