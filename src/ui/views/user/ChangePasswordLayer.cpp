/*
 * Builds the three-field password form and handles its confirm press: it reads and checks the
 * fields, then either stops at the tips or locks the inputs and hands the old and new password to
 * the target.
 */
#include "ui/views/user/ChangePasswordLayer.h"

#include "ui/views/user/PasswordRules.h"

namespace mj {

std::shared_ptr<ChangePasswordLayer> ChangePasswordLayer::create(const AlertViewArgs& args) {
  auto layer = LayerBase::create<ChangePasswordLayer>(args.params);
  layer->setId(args.id);
  layer->build("修改密码",
               {{"原密码", "请输入原密码"}, {"新密码", "请输入6-16位的新密码"}, {"确认密码", "请输入确认密码"}});
  return layer;
}

void ChangePasswordLayer::registerView() {
  AlertViewRegistry::registerView(kViewName, [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args); });
}

void ChangePasswordLayer::confirmClicked() {
  const std::string old = textOf(0);
  const std::string fresh = textOf(1);
  const std::string confirm = textOf(2);
  std::vector<std::string> tips = {PasswordRules::checkFilled(old, PasswordRules::kOldEmpty),
                                   PasswordRules::checkPassword(fresh, PasswordRules::kNewEmpty, PasswordRules::kNewBadLength),
                                   PasswordRules::checkFilled(confirm, PasswordRules::kConfirmEmpty)};
  // Overrides the single checks of both fields: a new "abc123" with an empty confirmation shows
  // the mismatch twice, not the empty tip. Two empty fields are equal and keep their own tips.
  if (fresh != confirm) tips[1] = tips[2] = PasswordRules::kMismatch;
  if (!showTips(tips)) return;
  setInputsLocked(true);
  if (auto target = accountTarget()) {
    target->changePasswordConfirmClicked(*this, old, fresh);
  } else {
    hide(true);
  }
}

}  // namespace mj
