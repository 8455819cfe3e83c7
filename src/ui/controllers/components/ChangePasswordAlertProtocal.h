#pragma once
#include <string>

#include "ui/controllers/components/ControllerComponent.h"
#include "ui/uikit/AlertLayerBase.h"

namespace mj {

// Answers the profile's change-password and set-password dialogs. The dialogs check the entries
// before they call; the answer goes to the profile dialog over the bus, so the dialog stays open
// after a confirm. Attached to the home controller.
class ChangePasswordAlertProtocal : public ControllerComponent {
 public:
  ChangePasswordAlertProtocal() : ControllerComponent("ChangePasswordAlertProtocal") {}

  void changePasswordCancelClicked(AlertLayerBase& dialog);
  void changePasswordConfirmClicked(AlertLayerBase& dialog, const std::string& oldPassword,
                                    const std::string& newPassword);
  void cancelOriginalPasswordClicked(AlertLayerBase& dialog);
  // The account still has the password made at registration, which is sent as the old one.
  void confirmOriginalPasswordClicked(AlertLayerBase& dialog, const std::string& newPassword);
};

}  // namespace mj
