#pragma once
#include <memory>

#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/LoginFailReceiver.h"
#include "ui/views/user/PasswordFormBase.h"

namespace mj {

// Logs in to another account by its id and password. A failed login unlocks the fields and says so
// under the account.
class SwitchAccountLayer : public PasswordFormBase, public LoginFailReceiver {
 public:
  static constexpr const char* kViewName = "SwitchAccountLayer";
  static std::shared_ptr<SwitchAccountLayer> create(const AlertViewArgs& args);
  static void registerView();

  explicit SwitchAccountLayer(const pf::Table& params) : PasswordFormBase(params) {}

  void loginFail(int code) override;

 protected:
  void confirmClicked() override;
  void cancelClicked() override { cancelWith(&AccountAlertTarget::switchAccountCancelClicked); }
};

}  // namespace mj
