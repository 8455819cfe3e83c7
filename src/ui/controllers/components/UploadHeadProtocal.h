#pragma once
#include "ui/controllers/components/ControllerComponent.h"
#include "ui/uikit/AlertLayerBase.h"

namespace mj {

// The avatar editor opens one screen width to the right and moves the whole controller one screen
// width to the left; when it hides, the screen moves back. Attached to the home controller; the
// other controllers answer the same way themselves.
class UploadHeadProtocal : public ControllerComponent {
 public:
  UploadHeadProtocal() : ControllerComponent("UploadHeadProtocal") {}

  void uploadHeadLayerDidHide(AlertLayerBase& editor);
};

}  // namespace mj
