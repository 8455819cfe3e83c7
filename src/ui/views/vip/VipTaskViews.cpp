/*
 * Each window registers itself; this call only gathers the two for startup.
 */
#include "ui/views/vip/VipTaskViews.h"

#include "ui/views/task/TaskAlertLayer.h"
#include "ui/views/vip/VipAlertLayer.h"

namespace mj {

void VipTaskViews::registerViews() {
  VipAlertLayer::registerView();
  TaskAlertLayer::registerView();
}

}  // namespace mj
