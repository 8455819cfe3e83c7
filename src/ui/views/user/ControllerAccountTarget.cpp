/*
 * Passes each dialog's answer on to a screen. The password answers look up the screen's
 * ChangePasswordAlertProtocal component at each call, while the account switch goes straight to
 * the controller. Without the component the dialog is hidden, since a form locks its inputs before
 * it reports and would otherwise stay open with dead fields.
 */
#include "ui/views/user/ControllerAccountTarget.h"

#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/components/ChangePasswordAlertProtocal.h"

namespace mj {

std::shared_ptr<AccountAlertTarget> ControllerAccountTarget::of(const TargetRef& target) {
  // Asked first, so a screen that is itself an AccountAlertTarget answers directly and is not
  // wrapped.
  if (auto own = target.as<AccountAlertTarget>()) return own;
  // The wrapper shares ownership of the controller and so keeps it alive; it is built here only
  // from a non-null one, which the methods below rely on.
  if (auto controller = target.as<ControllerBase>()) return std::make_shared<ControllerAccountTarget>(controller);
  return nullptr;
}

void ControllerAccountTarget::confirmOriginalPasswordClicked(AlertLayerBase& dialog, const std::string& password) {
  if (auto* passwords = controller_->findComponent<ChangePasswordAlertProtocal>()) {
    return passwords->confirmOriginalPasswordClicked(dialog, password);
  }
  dialog.hide(true);
}

void ControllerAccountTarget::cancelOriginalPasswordClicked(AlertLayerBase& dialog) {
  if (auto* passwords = controller_->findComponent<ChangePasswordAlertProtocal>()) return passwords->cancelOriginalPasswordClicked(dialog);
  dialog.hide(true);
}

void ControllerAccountTarget::changePasswordConfirmClicked(AlertLayerBase& dialog, const std::string& oldPassword,
                                                           const std::string& newPassword) {
  if (auto* passwords = controller_->findComponent<ChangePasswordAlertProtocal>()) {
    return passwords->changePasswordConfirmClicked(dialog, oldPassword, newPassword);
  }
  dialog.hide(true);
}

void ControllerAccountTarget::changePasswordCancelClicked(AlertLayerBase& dialog) {
  if (auto* passwords = controller_->findComponent<ChangePasswordAlertProtocal>()) return passwords->changePasswordCancelClicked(dialog);
  dialog.hide(true);
}

void ControllerAccountTarget::switchAccountConfirmClicked(AlertLayerBase& dialog, std::int64_t uid, const std::string& password) {
  controller_->switchAccountConfirmClicked(dialog, uid, password);
}

void ControllerAccountTarget::switchAccountCancelClicked(AlertLayerBase& dialog) { controller_->switchAccountCancelClicked(dialog); }

}  // namespace mj
