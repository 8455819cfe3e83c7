#pragma once
#include <memory>

#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/user/PasswordFormBase.h"

namespace mj {

// Gives the account a password of the player's own: the password and its confirmation.
class OriginalPasswordLayer : public PasswordFormBase {
 public:
  static constexpr const char* kViewName = "OriginalPasswordLayer";
  static std::shared_ptr<OriginalPasswordLayer> create(const AlertViewArgs& args);
  static void registerView();

  explicit OriginalPasswordLayer(const pf::Table& params) : PasswordFormBase(params) {}

 protected:
  void confirmClicked() override;
  void cancelClicked() override { cancelWith(&AccountAlertTarget::cancelOriginalPasswordClicked); }
};

}  // namespace mj
