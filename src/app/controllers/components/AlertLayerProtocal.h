#pragma once
#include "app/controllers/components/ControllerComponent.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/VKButton.h"
#include "platform/engine/Node.h"

namespace mj {

// Answers the buttons of the dialogs by their number. No number has its own answer yet, so every
// button just closes its dialog.
class AlertLayerProtocal : public ControllerComponent {
 public:
  AlertLayerProtocal() : ControllerComponent("AlertLayerProtocal") {}

  virtual void alertDidClickedLeft(AlertLayerBase& alert, VKButton&) { alert.hide(true); }
  virtual void alertDidClickedRight(AlertLayerBase& alert, VKButton&) { alert.hide(true); }
  virtual void alertDidClickedClose(AlertLayerBase& alert, pf::Node*) { alert.hide(true); }
};

}  // namespace mj
