#pragma once
#include "app/controllers/components/ControllerComponent.h"
#include "app/uikit/AlertLayerBase.h"

namespace mj {

// The avatar editor opens one screen width to the right and moves the whole controller one screen
// width to the left; when it hides, the screen moves back. The editor opens on any screen whose
// controller the phone's image picker answers, so every controller has this component.
class UploadHeadProtocal : public ControllerComponent {
 public:
  UploadHeadProtocal() : ControllerComponent("UploadHeadProtocal") {}

  void uploadHeadLayerDidHide(AlertLayerBase& editor);
};

}  // namespace mj
