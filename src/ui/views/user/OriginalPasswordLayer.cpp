/*
 * Builds the two-field form for a first password and handles its confirm press. Field indexes
 * follow the order of the specs given to build: 0 is the password, 1 the confirmation. Only a
 * press without a tip locks the inputs and reaches the target.
 */
#include "ui/views/user/OriginalPasswordLayer.h"

#include "ui/views/user/PasswordRules.h"

namespace mj {

std::shared_ptr<OriginalPasswordLayer> OriginalPasswordLayer::create(const AlertViewArgs& args) {
  auto layer = LayerBase::create<OriginalPasswordLayer>(args.params);
  layer->setId(args.id);
  layer->build("设置密码", {{"设置密码", "请输入6-16位的密码"}, {"确认密码", "请输入确认密码"}});
  return layer;
}

void OriginalPasswordLayer::registerView() {
  AlertViewRegistry::registerView(kViewName, [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args); });
}

void OriginalPasswordLayer::confirmClicked() {
  const std::string password = textOf(0);
  const std::string confirm = textOf(1);
  std::vector<std::string> tips = {PasswordRules::checkPassword(password, PasswordRules::kEmpty, PasswordRules::kBadLength),
                                   PasswordRules::checkFilled(confirm, PasswordRules::kConfirmEmpty)};
  // A mismatch replaces both tips, so "abc" against "abcd" reads as a mismatch, not as too short.
  if (password != confirm) tips = {PasswordRules::kMismatch, PasswordRules::kMismatch};
  if (!showTips(tips)) return;
  setInputsLocked(true);
  if (auto target = accountTarget()) {
    target->confirmOriginalPasswordClicked(*this, password);
  } else {
    hide(true);
  }
}

}  // namespace mj
