#include "app/utils/AppMiddleManagerNative.h"

#include <cmath>
#include <random>

#include "app/utils/LocalDataKeys.h"
#include "app/utils/MsgManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/Utils.h"
#include "platform/base/BuildConfig.h"
#include "platform/files/FileUtils.h"

namespace mj {
namespace {

bool isInstallId(const pf::Table& value) {
  if (!value.is_string()) return false;
  const std::string& text = value.get_ref<const std::string&>();
  return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string newInstallId() {
  std::random_device entropy;
  static const char* hex = "0123456789abcdef";
  std::string id;
  for (int word = 0; word < 4; ++word) {
    std::uint32_t bits = entropy();
    for (int nibble = 0; nibble < 8; ++nibble, bits >>= 4) id.push_back(hex[bits & 0xf]);
  }
  return id;
}

}  // namespace

std::string AppMiddleManagerNative::installId() {
  const pf::Table stored = getValue(kInstallId);
  if (isInstallId(stored)) return stored.get<std::string>();
  std::string id = newInstallId();
  setValue(kInstallId, id);
  return id;
}

ShareResult AppMiddleManagerNative::shareChecked(bool installed, const char* notInstalledEvent,
                                                 const std::function<bool()>& share) {
  if (!installed) {
    sendMsg(notInstalledEvent, pf::Table{{"code", 404}});
    return {false, false};
  }
  return {share(), true};
}

const char* AppMiddleManagerNative::weChatShareEvent(int scene) {
  return scene == 0 ? "e_middle_wx_share_result" : "e_middle_pyq_share_result";
}

const char* AppMiddleManagerNative::qqShareEvent() { return "e_middle_qq_share_result"; }

bool AppMiddleManagerNative::boolWithoutArgs(const std::string& method) {
  return boolOr(callWithoutArgs(method, Result::Bool), false);
}

int AppMiddleManagerNative::intWithoutArgs(const std::string& method) {
  return intOr(callWithoutArgs(method, Result::Int), 0);
}

std::string AppMiddleManagerNative::textWithoutArgs(const std::string& method,
                                                    const std::string& fallback) {
  return textOr(callWithoutArgs(method, Result::Text), fallback);
}

bool AppMiddleManagerNative::checkInstallAlipay() { return apk_checkInstall("alipay"); }
bool AppMiddleManagerNative::checkInstallWeChat() { return apk_checkInstall("weixin"); }

std::string AppMiddleManagerNative::device_getVersion() {
  if (!version_) version_ = textWithoutArgs("device_getVersion", "0.0");
  return *version_;
}

int AppMiddleManagerNative::device_getVersionCode() {
  if (!versionCode_) versionCode_ = intWithoutArgs("device_getVersionCode");
  return *versionCode_;
}

int AppMiddleManagerNative::device_getOperator() {
  if (!operator_) operator_ = intWithoutArgs("device_getOperator");
  return *operator_;
}

int AppMiddleManagerNative::device_getApnType() {
  if (!apnType_) apnType_ = intWithoutArgs("device_getApnType");
  return *apnType_;
}

std::string AppMiddleManagerNative::device_getDeviceInfo() {
  if (!deviceInfo_) deviceInfo_ = textWithoutArgs("device_getDeviceInfo", deviceInfoFallback());
  return *deviceInfo_;
}

// In developer builds a stored debug channel above 0 replaces the kept one, also for later calls.
int AppMiddleManagerNative::device_getChannelId() {
  if (!channelId_) channelId_ = intWithoutArgs("device_getChannelId");
  if (!pf::kIsRelease) {
    const pf::Table debugId = getValue(kDebugChannelId);
    if (debugId.is_number() && debugId.get<double>() > 0) channelId_ = debugId.get<int>();
  }
  return *channelId_;
}

bool AppMiddleManagerNative::device_clearAllNotification() {
  return boolWithoutArgs("device_clearAllNotification");
}

// An empty answer gives the engine's writable directory.
std::string AppMiddleManagerNative::device_getUserDataSavePath() {
  if (!userDataSavePath_) {
    const std::string path = textWithoutArgs("device_getUserDataSavePath", "");
    userDataSavePath_ = path.empty() ? pf::FileUtils::getInstance().getWritablePath() : path;
  }
  return *userDataSavePath_;
}

std::string AppMiddleManagerNative::device_getPasteString() {
  return textWithoutArgs("device_getPasteString", "");
}

bool AppMiddleManagerNative::app_isNetworkConnected() {
  return boolWithoutArgs("app_isNetworkConnected");
}

int AppMiddleManagerNative::app_getNetworkType() { return intWithoutArgs("app_getNetworkType"); }

int AppMiddleManagerNative::app_getLaunchDuration() {
  return intWithoutArgs("app_getLaunchDuration");
}

// Only the guest login (0) when the native text holds no number.
std::vector<int> AppMiddleManagerNative::app_authorizeTypeList() {
  std::vector<int> types = numbersIn(textWithoutArgs("app_authorizeTypeList", ""));
  if (types.empty()) types.push_back(0);
  return types;
}

bool AppMiddleManagerNative::app_isAuthorizeIniting() {
  return boolWithoutArgs("app_isAuthorizeIniting");
}

bool AppMiddleManagerNative::app_isAuthorizeInitSuccess() {
  return boolWithoutArgs("app_isAuthorizeInitSuccess");
}

bool AppMiddleManagerNative::app_isAuthorizeLogining() {
  return boolWithoutArgs("app_isAuthorizeLogining");
}

bool AppMiddleManagerNative::app_isAuthorizeLoginSuccess() {
  return boolWithoutArgs("app_isAuthorizeLoginSuccess");
}

bool AppMiddleManagerNative::app_isWaitAuthorizeLogin() {
  return boolWithoutArgs("app_isWaitAuthorizeLogin");
}

std::string AppMiddleManagerNative::app_getChannelNickname() {
  return textWithoutArgs("app_getChannelNickname", "");
}

std::string AppMiddleManagerNative::app_getChannelHeadUrl() {
  return textWithoutArgs("app_getChannelHeadUrl", "");
}

int AppMiddleManagerNative::app_getMuteStatus() { return intWithoutArgs("app_getMuteStatus"); }
bool AppMiddleManagerNative::app_exit() { return boolWithoutArgs("app_exit"); }
bool AppMiddleManagerNative::app_showExit() { return boolWithoutArgs("app_showExit"); }
bool AppMiddleManagerNative::app_showLogin() { return boolWithoutArgs("app_showLogin"); }

std::string AppMiddleManagerNative::textOr(const pf::NativeResult& result,
                                           const std::string& fallback) {
  return result.ok && result.value.is_string() ? result.value.get<std::string>() : fallback;
}

int AppMiddleManagerNative::intOr(const pf::NativeResult& result, int fallback) {
  return result.ok && result.value.is_number() ? result.value.get<int>() : fallback;
}

bool AppMiddleManagerNative::boolOr(const pf::NativeResult& result, bool fallback) {
  return result.ok && result.value.is_boolean() ? result.value.get<bool>() : fallback;
}

std::vector<int> AppMiddleManagerNative::numbersIn(const std::string& text) {
  std::vector<int> numbers;
  for (const std::string& part : Utils::split(text, ',')) {
    if (const std::optional<double> n = Utils::toNumber(part)) {
      numbers.push_back(static_cast<int>(std::trunc(*n)));
    }
  }
  return numbers;
}

}  // namespace mj
