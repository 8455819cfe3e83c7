#pragma once
#include <cstdint>
#include <string>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/ViewTarget.h"

namespace mj {

// What the password and account dialogs report to their target. A target that does not take one
// of them closes the dialog, as the dialog does when its target takes none.
class AccountAlertTarget : public virtual ViewTarget {
 public:
  virtual void confirmOriginalPasswordClicked(AlertLayerBase& dialog, const std::string&) { dialog.hide(true); }
  virtual void cancelOriginalPasswordClicked(AlertLayerBase& dialog) { dialog.hide(true); }
  virtual void changePasswordConfirmClicked(AlertLayerBase& dialog, const std::string&, const std::string&) {
    dialog.hide(true);
  }
  virtual void changePasswordCancelClicked(AlertLayerBase& dialog) { dialog.hide(true); }
  virtual void switchAccountConfirmClicked(AlertLayerBase& dialog, std::int64_t, const std::string&) { dialog.hide(true); }
  virtual void switchAccountCancelClicked(AlertLayerBase& dialog) { dialog.hide(true); }
};

}  // namespace mj
