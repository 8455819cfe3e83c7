#pragma once
#include <cstdint>
#include <string>

#include "ui/controllers/components/ControllerComponent.h"
#include "ui/uikit/AlertLayerBase.h"

namespace mj {

// Answers the switch-account dialog. Attached by the home controller.
class LoginAlertProtocal : public ControllerComponent {
 public:
  LoginAlertProtocal() : ControllerComponent("LoginAlertProtocal") {}

  void switchAccountCancelClicked(AlertLayerBase& alert) { alert.hide(true); }
  // Logs in with the other account; the dialog stays to hear of a failure.
  void switchAccountConfirmClicked(AlertLayerBase& alert, std::int64_t uid, const std::string& password);
};

}  // namespace mj
