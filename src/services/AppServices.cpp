/*
 * Answers the application's questions by forwarding to the managers and service singletons. Login,
 * profile and payment calls ask the registry whether the manager exists before fetching it, while
 * the authorization calls fetch theirs directly. Except for the migration record, which is read
 * from its file on each call, the methods keep no state and add little beyond a default or a
 * conversion.
 */
#include "services/AppServices.h"

#include "services/ManagerRegistry.h"
#include "services/configs/UmengConfig.h"
#include "services/models/authorize/AuthorizeManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/pay/PayManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/AudioManager.h"
#include "services/utils/GameState.h"
#include "services/utils/Log.h"
#include "services/utils/NetworkManager.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/VKTime.h"
#include "platform/files/FileUtils.h"

namespace mj {

bool AppServices::getNetStatus() {
  // Every status other than not reachable counts as online, whatever the kind of connection.
  return NetworkManager::getInstance().getNetStatus() != kNetworkStatusNotReachable;
}

bool AppServices::getNeedAuthorize() { return gMgr().getAuthorizeManager()->getNeedAuthorize(); }

bool AppServices::getLoginSuccess() { return gMgr().getAuthorizeManager()->getLoginSuccess(); }

bool AppServices::getYoukeOpen() { return gMgr().getAuthorizeManager()->getYoukeOpen(); }

// Before the online parameters are bound the switch has its built-in default.
bool AppServices::getSingleOpen() {
  // The pointer is null until the parameters are bound; the fallback uses at, which throws if the
  // key has no default, so kConfigSingleOpen must stay in that map.
  OnlineParamManager* params = gParamsManager();
  return params ? params->getBoolValueWithVersionCode(kConfigSingleOpen)
                : ConfigDefaultValueMap().at(kConfigSingleOpen).get<bool>();
}

// Asking never creates the managers: before the login exists nobody is logged in.
bool AppServices::getIsLogin() {
  // The order matters: hasManager has to come first, since && then skips the getter while no
  // manager exists.
  return gMgr().hasManager(kLoginManagerPath) && gMgr().getLoginManager()->getIsLogin();
}

// False both before the user manager exists and while it holds no profile yet.
bool AppServices::hasUserData() {
  return gMgr().hasManager(kUserManagerPath) && gMgr().getUserManager()->getUserData() != nullptr;
}

// Before the pay manager exists no payment runs, and there is nothing to tell it.
bool AppServices::getIsPay() { return gMgr().hasManager(kPayManagerPath) && gMgr().getPayManager()->getIsPay(); }

// Does nothing without a pay manager, so a switch to the background does not bring one into being;
// the foreground call keeps the same rule.
void AppServices::payEnterBackground() {
  if (gMgr().hasManager(kPayManagerPath)) gMgr().getPayManager()->onEnterBackground();
}

void AppServices::payEnterForeground() {
  if (gMgr().hasManager(kPayManagerPath)) gMgr().getPayManager()->onEnterForeground();
}

double AppServices::getCurrentTime() { return static_cast<double>(VKTime::GetCurrentTime()); }

bool AppServices::checkIsSameDay() { return VKTime::CheckIsSameDay(); }

void AppServices::stopBackgroundMusic() { gAudioMgr().stopBackgroundMusic(); }

void AppServices::playBackgroundMusic(const std::string& name) { gAudioMgr().playBackgroundMusic(name); }

int AppServices::getPlatform() { return gAppMiddleMgr().getPlatform(); }

std::string AppServices::getAudioFileSuffix() { return gAppMiddleMgr().getAudioFileSuffix(); }

std::string AppServices::getUserDataSavePath() { return gAppMiddleMgr().device_getUserDataSavePath(); }

int AppServices::getChannelId() { return gAppMiddleMgr().device_getChannelId(); }

bool AppServices::apkCheckInstall(const std::string& packageName) {
  return gAppMiddleMgr().apk_checkInstall(packageName);
}

void AppServices::openUrl(const std::string& url) {
  print_app("open url: %s", url);
  gAppMiddleMgr().device_openUrl(url);
}

// The migration record: none without its file; a file that cannot be loaded counts as empty.
std::optional<pf::Table> AppServices::loadMigrationRecord() {
  // The name is appended as it stands, with no separator added, so one of the two parts has to
  // carry it.
  const std::string path = getUserDataSavePath() + kQianyiConfigFileName;
  // Tested before loading, so that a missing file stays distinct from one that fails to load.
  if (!pf::FileUtils::getInstance().isFileExist(path)) return std::nullopt;
  auto state = GameState::create(StateFileConfig::kDataXXTEAKey(), path, StateFileConfig::kDataSecretKey());
  auto record = state->load();
  // Callers can thus read nullopt as no file, and an empty table as a file that is there but gave
  // no data.
  return record ? *record : pf::Table::object();
}

}  // namespace mj
