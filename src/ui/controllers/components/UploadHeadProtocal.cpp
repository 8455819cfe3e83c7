/*
 * Resets the controller to the absolute origin when the editor hides, so a repeated call changes
 * nothing.
 */
#include "ui/controllers/components/UploadHeadProtocal.h"

#include "ui/controllers/ControllerBase.h"
#include "services/utils/Log.h"

namespace mj {

void UploadHeadProtocal::uploadHeadLayerDidHide(AlertLayerBase&) {
  print_app("UploadHeadProtocal:uploadHeadLayerDidHide");
  getController().setPosition({0, 0});
}

}  // namespace mj
