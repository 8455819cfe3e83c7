/*
 * Forwards the app's calls to the launcher's bus or to the manager concerned and stores nothing
 * itself. Managers are looked up in gLaunchMgr at the time of the call, so the binding holds no
 * reference that a registry reset could leave dangling.
 */
#include "launch/LaunchSideBinding.h"

#include "launch/LaunchMgr.h"
#include "launch/models/update/UpdateManager.h"
#include "launch/utils/LaunchMsgManager.h"
#include "launch/utils/LaunchOnlineParamManager.h"
#include "launch/utils/LaunchUserDefaultManager.h"

namespace mj::launch {

void LaunchSideBinding::sendLaunchMsg(const std::string& name, const pf::Table& payload) {
  // Qualified because the plain name would find this member and not the bus function.
  launch::sendLaunchMsg(name, BusPayload(payload));
}

void LaunchSideBinding::requestVersion(bool automatic) { gLaunchMgr().getUpdateManager().requestVersion(automatic); }

pf::Table LaunchSideBinding::getValueForKey(const std::string& key) {
  return gLaunchMgr().getUserDefaultManager().getValueForKey(key);
}

void LaunchSideBinding::setValueForKey(const std::string& key, const pf::Table& value) {
  gLaunchMgr().getUserDefaultManager().setValueForKey(key, value);
}

std::optional<LaunchParams> LaunchSideBinding::getParams() {
  auto fetched = gLaunchMgr().getOnlineParamManager().getParams();
  // No parameters stays distinct from an empty set.
  if (!fetched) return std::nullopt;
  return LaunchParams{fetched->first, fetched->second};
}

void LaunchSideBinding::saveParams(std::int64_t time, const pf::Table& params) {
  gLaunchMgr().getOnlineParamManager().saveParams(time, params);
}

}  // namespace mj::launch
