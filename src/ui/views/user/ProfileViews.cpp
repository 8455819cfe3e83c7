/*
 * Calls registerView on five dialog classes; the two password layers and the account layer each
 * register a factory under their own kViewName.
 */
#include "ui/views/user/ProfileViews.h"

#include "ui/views/detail/CameraChoiceAlertLayer.h"
#include "ui/views/detail/DetailedInfoAlertLayer.h"
#include "ui/views/user/ChangePasswordLayer.h"
#include "ui/views/user/OriginalPasswordLayer.h"
#include "ui/views/user/SwitchAccountLayer.h"

namespace mj {

void ProfileViews::registerViews() {
  OriginalPasswordLayer::registerView();
  ChangePasswordLayer::registerView();
  SwitchAccountLayer::registerView();
  CameraChoiceAlertLayer::registerView();
  DetailedInfoAlertLayer::registerView();
}

}  // namespace mj
