/*
 * Forwards the share press of the title dialog to the controller's WeChat share.
 */
#include "app/controllers/components/TitleCompleteProtocal.h"

#include "app/controllers/ControllerBase.h"

namespace mj {

void TitleCompleteProtocal::titleCompleteAlertDidClickedShare(AlertLayerBase&) { getController().shareToWeChat(); }

}  // namespace mj
