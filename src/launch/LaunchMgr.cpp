/*
 * Holds the one launcher registry and gives each manager kind a typed getter over getManager. The
 * getters are defined here because getManager constructs the manager and calls its init and clear,
 * which needs the complete class. The registry shares ownership of what it returns by reference,
 * so such a reference should not be kept across clearManager or resetLaunchMgr.
 */
#include "launch/LaunchMgr.h"

#include "launch/models/regeng/RegengLaunchManager.h"
#include "launch/models/st/STManager.h"
#include "launch/models/update/UpdateManager.h"
#include "launch/network/LaunchHttpManager.h"
#include "launch/utils/LaunchAppMiddleManager.h"
#include "launch/utils/LaunchAppMiddleManager_android.h"
#include "launch/utils/LaunchAppMiddleManager_ios.h"
#include "launch/utils/LaunchOnlineParamManager.h"
#include "launch/utils/LaunchUserDefaultManager.h"

namespace mj::launch {
namespace {

std::unique_ptr<LaunchMgr>& instance() {
  static std::unique_ptr<LaunchMgr> registry;
  return registry;
}

}  // namespace

LaunchHttpManager& LaunchMgr::getHttpManager() { return getManager<LaunchHttpManager>(); }
LaunchAppMiddleManager& LaunchMgr::getAppMiddleManager() { return getManager<LaunchAppMiddleManager>(); }

// Only the factory changes: a bridge that already exists stays in use until clearManager drops it.
// The call pointer is captured as it is and must still be valid when the bridge is created.
void LaunchMgr::bindPlatform(const std::string& platformName, pf::NativeCall* call) {
  if (platformName == "ios") {
    setFactory<LaunchAppMiddleManager>([call] { return std::make_shared<LaunchAppMiddleManager_ios>(call); });
  } else if (platformName == "android") {
    setFactory<LaunchAppMiddleManager>([call] { return std::make_shared<LaunchAppMiddleManager_android>(call); });
  } else {
    // Without a factory getManager makes the base class itself, the desktop variant; erasing also
    // undoes an earlier phone binding.
    factories_.erase(typeid(LaunchAppMiddleManager));
  }
}
LaunchUserDefaultManager& LaunchMgr::getUserDefaultManager() { return getManager<LaunchUserDefaultManager>(); }
LaunchOnlineParamManager& LaunchMgr::getOnlineParamManager() { return getManager<LaunchOnlineParamManager>(); }
UpdateManager& LaunchMgr::getUpdateManager() { return getManager<UpdateManager>(); }
RegengLaunchManager& LaunchMgr::getRegengManager() { return getManager<RegengLaunchManager>(); }
STManager& LaunchMgr::getSTManager() { return getManager<STManager>(); }

LaunchMgr& gLaunchMgr() {
  auto& registry = instance();
  if (!registry) registry = std::make_unique<LaunchMgr>();
  return *registry;
}

void resetLaunchMgr() { instance().reset(); }

}  // namespace mj::launch
