#include "services/utils/AppMiddleManager.h"

#include <memory>

#include "services/utils/AppMiddleManagerCallbacks.h"
#include "services/utils/AppMiddleManager_android.h"
#include "services/utils/AppMiddleManager_ios.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Md5.h"
#include "services/utils/Log.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/Utils.h"
#include "services/configs/VersionConfig.h"
#include "services/utils/InstallId.h"
#include "platform/files/FileUtils.h"
#include "platform/native/UrlOpener.h"

namespace mj {
namespace {

std::unique_ptr<AppMiddleManager>& bridge() {
  static std::unique_ptr<AppMiddleManager> b = std::make_unique<AppMiddleManager>();
  return b;
}

AppMiddleManager::AudioHooks& hooks() {
  static AppMiddleManager::AudioHooks h;
  return h;
}

}  // namespace

AppMiddleManager& gAppMiddleMgr() { return *bridge(); }

void setAppMiddleMgr(std::unique_ptr<AppMiddleManager> next) {
  bridge() = next ? std::move(next) : std::make_unique<AppMiddleManager>();
}

void bindAppMiddleMgr(const std::string& platformName, pf::NativeCall* call) {
  if (platformName == "ios") {
    bridge() = std::make_unique<AppMiddleManager_ios>(call);
  } else if (platformName == "android") {
    bridge() = std::make_unique<AppMiddleManager_android>(call);
  } else {
    bridge() = std::make_unique<AppMiddleManager>();
  }
  bridge()->init();
}

void AppMiddleManager::setAudioHooks(AudioHooks h) { hooks() = std::move(h); }
const AppMiddleManager::AudioHooks& AppMiddleManager::audioHooks() { return hooks(); }

void AppMiddleManager::init() {
  registerScriptHandler([this](const std::string& name, const std::string& text) {
    handleEvent(name, text);
  });
}

int AppMiddleManager::getResVersion() { return kResVersion; }

std::string AppMiddleManager::getVersion() {
  return device_getVersion() + "." + std::to_string(getResVersion());
}

std::string AppMiddleManager::operatorName(int code) {
  switch (code) {
    case 1: return "移动";
    case 2: return "联通";
    case 3: return "电信";
    default: return "未知";
  }
}

std::string AppMiddleManager::apnTypeName(int code) {
  switch (code) {
    case 1: return "WiFi";
    case 2: return "G";
    case 3: return "2/3G";
    case 4: return "4G";
    case -1: return "无网络";
    default: return "未知";
  }
}

std::string AppMiddleManager::getOperatorName() { return operatorName(device_getOperator()); }

std::string AppMiddleManager::getApnTypeName() { return apnTypeName(device_getApnType()); }

void AppMiddleManager::handleEvent(const std::string& eventKey, const std::string& resultStr) {
  print_app("AppMiddleManager:handleEvent");
  print_app("     eventKey:%s", eventKey);
  print_app("     resultStr:%s", resultStr);
  if (eventKey == "Event_callBack") {
    Event_callBack(resultStr);
  } else if (eventKey == "Pay_callBack") {
    Pay_callBack(resultStr);
  }
}

bool AppMiddleManager::checkInstallAlipay() { return false; }
bool AppMiddleManager::checkInstallWeChat() { return false; }
bool AppMiddleManager::checkInstallQQ() { return false; }
void AppMiddleManager::registerScriptHandler(pf::NativeHandler) {}
int AppMiddleManager::getPlatform() { return kPlatformDesktop; }
std::string AppMiddleManager::getAudioFileSuffix() { return "mp3"; }

std::string AppMiddleManager::config_getStringForKey(const std::string&,
                                                     const std::string& defaultValue) {
  return defaultValue;
}

std::string AppMiddleManager::pay_pay(std::int64_t, int, int, int, const std::string&,
                                      const std::string&, int, int) {
  return "";
}

std::optional<std::vector<int>> AppMiddleManager::pay_getEnableSmsPayGoodsIdList() {
  return std::vector<int>{};
}

void AppMiddleManager::pay_setGoodsJfidListString(const std::string&) {}
void AppMiddleManager::pay_setWechat(const std::string&) {}
bool AppMiddleManager::apk_install(const std::string&, const std::string&) { return false; }
bool AppMiddleManager::apk_checkInstall(const std::string&) { return false; }

ShareResult AppMiddleManager::share_text2WX(const std::string&, int) { return {}; }
ShareResult AppMiddleManager::share_image2WX(const std::string&, int) { return {}; }
ShareResult AppMiddleManager::share_web2WX(const std::string&, const std::string&,
                                           const std::string&, const std::string&, int) {
  return {};
}
ShareResult AppMiddleManager::share_web2QQ(const std::string&, const std::string&,
                                           const std::string&, const std::string&) {
  return {};
}
ShareResult AppMiddleManager::share_web2QZone(const std::string&, const std::string&,
                                              const std::string&, const std::string&) {
  return {};
}

void AppMiddleManager::st_beginLogPageView(const std::string&) {}
void AppMiddleManager::st_endLogPageView(const std::string&) {}
void AppMiddleManager::st_event(const std::string&, const std::optional<std::string>&) {}
void AppMiddleManager::st_beginEvent(const std::string&, const std::optional<std::string>&) {}
void AppMiddleManager::st_endEvent(const std::string&, const std::optional<std::string>&) {}
void AppMiddleManager::st_pay(int, int, int, int, int) {}
void AppMiddleManager::st_buy(int, int, int) {}
void AppMiddleManager::st_use(int, int, int) {}
void AppMiddleManager::st_bonus(int, int, int, int) {}
void AppMiddleManager::st_setUserLevel(int) {}
void AppMiddleManager::st_setUserInfo(const std::string&, int, int, const std::string&) {}
void AppMiddleManager::st_onProfileSignIn(const std::string&, const std::string&) {}

std::string AppMiddleManager::device_getVersion() { return "t.2.10.1"; }
int AppMiddleManager::device_getVersionCode() { return 21001; }
int AppMiddleManager::device_getOperator() { return 0; }
int AppMiddleManager::device_getApnType() { return 0; }
std::string AppMiddleManager::device_getDeviceName() { return "Simulator Mac"; }
std::string AppMiddleManager::device_getDeviceInfo() { return "Simulator Mac|Mac 10|1136*640"; }

int AppMiddleManager::device_getChannelId() {
  const pf::Table value = getValue(kDebugChannelId);
  return value.is_number() ? value.get<int>() : 0;
}

void AppMiddleManager::device_vibrate(int) {}
bool AppMiddleManager::device_callService(std::int64_t, const std::string&) { return false; }
bool AppMiddleManager::device_camera(int) { return false; }
bool AppMiddleManager::device_notification(const std::string&, const std::string&, int) {
  return false;
}
bool AppMiddleManager::device_clearAllNotification() { return false; }

std::string AppMiddleManager::device_getUserDataSavePath() {
  return pf::FileUtils::getInstance().getWritablePath();
}

std::string AppMiddleManager::device_getUUID() { return "mac_" + device_getUDID(); }

// The desktop has no device id of its own: each install makes one (the package's splash picture,
// which the phones use, is not in the desktop package).
std::string AppMiddleManager::device_getUDID() {
  return md5(InstallId::get());
}

bool AppMiddleManager::device_isSupportSmsPay() { return false; }
bool AppMiddleManager::device_copyString(const std::string&) { return false; }
std::string AppMiddleManager::device_getPasteString() { return ""; }

// The desktop has no native layer: the platform's opener hands the address to the system.
bool AppMiddleManager::device_openUrl(const std::string& url) { return pf::UrlOpener::get().open(url); }
void AppMiddleManager::app_setUid(std::optional<std::int64_t>) {}
bool AppMiddleManager::app_isNetworkConnected() { return true; }
int AppMiddleManager::app_getNetworkType() { return 1; }
int AppMiddleManager::app_getLaunchDuration() { return 0; }
bool AppMiddleManager::app_isAppStore() { return false; }
std::vector<int> AppMiddleManager::app_authorizeTypeList() { return {}; }
bool AppMiddleManager::app_isAuthorizeIniting() { return false; }
bool AppMiddleManager::app_isAuthorizeInitSuccess() { return false; }
bool AppMiddleManager::app_isAuthorizeLogining() { return false; }
bool AppMiddleManager::app_isAuthorizeLoginSuccess() { return false; }
bool AppMiddleManager::app_isWaitAuthorizeLogin() { return false; }
std::string AppMiddleManager::app_getChannelNickname() { return ""; }
std::string AppMiddleManager::app_getChannelHeadUrl() { return ""; }
bool AppMiddleManager::customized_isLaunchFromCenter() { return true; }
int AppMiddleManager::app_getMuteStatus() { return 0; }

// The desktop has no native layer to leave through: the program ends its own run loop.
bool AppMiddleManager::app_exit() {
  Utils::exit();
  return true;
}

bool AppMiddleManager::app_showExit() { return false; }
bool AppMiddleManager::app_showLogin() { return false; }
void AppMiddleManager::app_authorizeLoginWithType(int) {}
bool AppMiddleManager::app_authorizeDidEnterScene(int) { return false; }
bool AppMiddleManager::customized_openGameCenter() { return false; }
void AppMiddleManager::update_player_info(const std::string&, const std::string&) {}
bool AppMiddleManager::speech_startRecord() { return false; }
bool AppMiddleManager::speech_stopRecord(bool) { return false; }

void AppMiddleManager::speech_play(const std::string& path) {
  if (audioHooks().playSpeech) audioHooks().playSpeech(path);
}

}  // namespace mj
