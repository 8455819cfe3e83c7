#pragma once
#include "ui/uikit/ViewTarget.h"

namespace mj {

class CustomizedSignAlertLayer;
class CustomizedSignHelpLayer;

// What the opener of the privilege dialog may answer, one interface per button: a target without
// the answer leaves the dialog to close itself.
struct CustomizedSignRuleTarget : public virtual ViewTarget {
  virtual void customizedSignAlertDidClickedRule(CustomizedSignAlertLayer& alert) = 0;
};
struct CustomizedSignConfirmTarget : public virtual ViewTarget {
  virtual void customizedSignAlertDidClickedConfirm(CustomizedSignAlertLayer& alert) = 0;
};
struct CustomizedSignCloseTarget : public virtual ViewTarget {
  virtual void customizedSignAlertDidClickedClose(CustomizedSignAlertLayer& alert) = 0;
};
struct CustomizedSignGotoTarget : public virtual ViewTarget {
  virtual void customizedSignAlertDidClickedGoto(CustomizedSignAlertLayer& alert) = 0;
};
// The rules dialog's close answer.
struct CustomizedSignHelpCloseTarget : public virtual ViewTarget {
  virtual void customizedSignHelpDidClickedClose(CustomizedSignHelpLayer& help) = 0;
};

}  // namespace mj
