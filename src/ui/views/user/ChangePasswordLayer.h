#pragma once
#include <memory>

#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/user/PasswordFormBase.h"

namespace mj {

// Changes the password: the old one, the new one and its confirmation.
class ChangePasswordLayer : public PasswordFormBase {
 public:
  static constexpr const char* kViewName = "ChangePasswordLayer";
  static std::shared_ptr<ChangePasswordLayer> create(const AlertViewArgs& args);
  static void registerView();

  explicit ChangePasswordLayer(const pf::Table& params) : PasswordFormBase(params) {}

 protected:
  void confirmClicked() override;
  void cancelClicked() override { cancelWith(&AccountAlertTarget::changePasswordCancelClicked); }
};

}  // namespace mj
