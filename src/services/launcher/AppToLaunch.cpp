/*
 * Connects the running app and the launcher through two process-wide slots, one per side, each
 * holding a shared pointer. Binding fills a slot, and the AppToLaunch calls look the launcher up
 * afresh each time, so they do nothing, or return an empty value, while it is unbound.
 */
#include "services/launcher/AppToLaunch.h"

#include "services/launcher/AppSide.h"

namespace mj {

namespace {

std::shared_ptr<LaunchSide>& launchSide() {
  static std::shared_ptr<LaunchSide> side;
  return side;
}

std::shared_ptr<AppSide>& appSide() {
  static std::shared_ptr<AppSide> side;
  return side;
}

}  // namespace

void bindLaunchSide(std::shared_ptr<LaunchSide> side) { launchSide() = std::move(side); }
// The pointer is borrowed: a later bind may destroy the object, so callers should not keep it.
LaunchSide* getLaunchSide() { return launchSide().get(); }
void bindAppSide(std::shared_ptr<AppSide> side) { appSide() = std::move(side); }
AppSide* getAppSide() { return appSide().get(); }

void AppToLaunch::autoShowUpdateAlert() {
  AppSide* app = getAppSide();
  if (!app || !app->hasController() || app->isRoundInPlay()) return;
  if (LaunchSide* launcher = getLaunchSide()) launcher->sendLaunchMsg("e_app_auto_show_alert", nullptr);
}

void AppToLaunch::checkUpdate(bool automatic) {
  if (LaunchSide* launcher = getLaunchSide()) launcher->requestVersion(automatic);
}

pf::Table AppToLaunch::getValueForKey(const std::string& key) {
  LaunchSide* launcher = getLaunchSide();
  return launcher ? launcher->getValueForKey(key) : pf::Table();
}

void AppToLaunch::setValueForKey(const std::string& key, const pf::Table& value) {
  if (LaunchSide* launcher = getLaunchSide()) launcher->setValueForKey(key, value);
}

std::optional<LaunchParams> AppToLaunch::getOnlineParam(std::int64_t time) {
  LaunchSide* launcher = getLaunchSide();
  if (!launcher) return std::nullopt;
  std::optional<LaunchParams> fetched = launcher->getParams();
  // Equal times pass: with `time` 100, parameters of time 100 are returned, while those of 99 are
  // refused before anything is saved.
  if (!fetched || fetched->time < time) return std::nullopt;
  launcher->saveParams(fetched->time, fetched->params);
  return fetched;
}

}  // namespace mj
