/*
 * Sets the controller to the absolute origin when the avatar editor hides, so calling it again
 * moves nothing further.
 */
#include "app/controllers/components/UploadHeadProtocal.h"

#include "app/controllers/ControllerBase.h"
#include "app/utils/Log.h"

namespace mj {

void UploadHeadProtocal::uploadHeadLayerDidHide(AlertLayerBase&) {
  print_app("UploadHeadProtocal:uploadHeadLayerDidHide");
  getController().setPosition({0, 0});
}

}  // namespace mj
