#pragma once
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/ViewTarget.h"

namespace mj {

// The buttons of the title-earned dialog, reported to its target; a target that takes neither
// lets the dialog hide itself. Its close (the back key) is the reward dialogs' close hook.
class TitleCompleteTarget : public virtual ViewTarget {
 public:
  virtual void titleCompleteAlertDidClickedConfirm(AlertLayerBase& dialog) { dialog.hide(true); }
  virtual void titleCompleteAlertDidClickedShare(AlertLayerBase& dialog) { dialog.hide(true); }
};

}  // namespace mj
