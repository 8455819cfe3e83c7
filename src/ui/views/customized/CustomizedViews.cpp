/*
 * Calls each dialog's own registerView, so view name and factory stay defined beside the dialog.
 */
#include "ui/views/customized/CustomizedViews.h"

#include "ui/views/customized/CustomizedSignAlertLayer.h"
#include "ui/views/customized/CustomizedSignHelpLayer.h"

namespace mj {

void CustomizedViews::registerViews() {
  CustomizedSignAlertLayer::registerView();
  CustomizedSignHelpLayer::registerView();
}

}  // namespace mj
