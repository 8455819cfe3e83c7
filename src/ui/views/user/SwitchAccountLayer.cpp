#include "ui/views/user/SwitchAccountLayer.h"

#include <cstdlib>

#include "ui/views/user/PasswordRules.h"

namespace mj {

std::shared_ptr<SwitchAccountLayer> SwitchAccountLayer::create(const AlertViewArgs& args) {
  auto layer = LayerBase::create<SwitchAccountLayer>(args.params);
  layer->setId(args.id);
  layer->build("切换账号", {{"账号", "请输入账号", false}, {"密码", "请输入密码"}});
  return layer;
}

void SwitchAccountLayer::registerView() {
  AlertViewRegistry::registerView(kViewName, [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args); });
}

void SwitchAccountLayer::confirmClicked() {
  const std::string account = textOf(0);
  const std::string password = textOf(1);
  if (!showTips({PasswordRules::checkFilled(account, PasswordRules::kAccountEmpty),
                 PasswordRules::checkFilled(password, PasswordRules::kEmpty)})) {
    return;
  }
  setInputsLocked(true);
  // The account text is the player id; anything else logs in as no one and fails.
  const std::int64_t uid = std::strtoll(account.c_str(), nullptr, 10);
  if (auto target = accountTarget()) {
    target->switchAccountConfirmClicked(*this, uid, password);
  } else {
    hide(true);
  }
}

// Whatever the code, the player is told the account or password was wrong.
void SwitchAccountLayer::loginFail(int) {
  setInputsLocked(false);
  getFields()[0].tip->setString(PasswordRules::kLoginFailed);
}

}  // namespace mj
