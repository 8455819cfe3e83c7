#include "ui/controllers/components/TitleCompleteProtocal.h"

#include "ui/controllers/ControllerBase.h"

namespace mj {

void TitleCompleteProtocal::titleCompleteAlertDidClickedShare(AlertLayerBase&) { getController().shareToWeChat(); }

}  // namespace mj
