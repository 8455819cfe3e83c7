#pragma once
#include <memory>

#include "ui/views/user/AccountAlertTarget.h"

namespace mj {

class ControllerBase;

// A screen as the target of the password and account dialogs: the home screen's components answer
// them; on a screen without those components each dialog just closes.
class ControllerAccountTarget : public AccountAlertTarget {
 public:
  explicit ControllerAccountTarget(std::shared_ptr<ControllerBase> controller) : controller_(std::move(controller)) {}

  // The target's own answers when it takes them, else the screen's; none without either.
  static std::shared_ptr<AccountAlertTarget> of(const TargetRef& target);

  void confirmOriginalPasswordClicked(AlertLayerBase& dialog, const std::string& password) override;
  void cancelOriginalPasswordClicked(AlertLayerBase& dialog) override;
  void changePasswordConfirmClicked(AlertLayerBase& dialog, const std::string& oldPassword,
                                    const std::string& newPassword) override;
  void changePasswordCancelClicked(AlertLayerBase& dialog) override;
  void switchAccountConfirmClicked(AlertLayerBase& dialog, std::int64_t uid, const std::string& password) override;
  void switchAccountCancelClicked(AlertLayerBase& dialog) override;

 private:
  std::shared_ptr<ControllerBase> controller_;
};

}  // namespace mj
