/*
 * Forwards one call to both title dialogs, so that each registers its own view.
 */
#include "ui/views/title/TitleViews.h"

#include "ui/views/title/TitleAlertLayer.h"
#include "ui/views/title/TitleCompleteAlertLayer.h"

namespace mj {

void TitleViews::registerViews() {
  TitleAlertLayer::registerView();
  TitleCompleteAlertLayer::registerView();
}

}  // namespace mj
