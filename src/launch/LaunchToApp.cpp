/*
 * Answers the launcher through the app side when one is bound, and with defaults otherwise.
 */
#include "launch/LaunchToApp.h"

#include "services/launcher/AppSide.h"

namespace mj {

bool LaunchToApp::shouldAutoShowUpdateAlert() {
  AppSide* app = getAppSide();
  // Without a controller isRoundInPlay is not asked.
  if (!app || !app->hasController()) return true;
  return !app->isRoundInPlay();
}

bool LaunchToApp::shouldExit() { return true; }

void LaunchToApp::showToast(const std::string& text) {
  AppSide* app = getAppSide();
  if (app && app->hasController()) app->showToast(text);
}

}  // namespace mj
