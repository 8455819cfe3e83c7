#include "services/utils/AppMiddleManagerNative.h"

#include <cmath>
#include <stdexcept>

#include "services/utils/AppMiddleManagerOperations.h"
#include "services/utils/InstallId.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/Utils.h"
#include "platform/base/BuildConfig.h"
#include "platform/files/FileUtils.h"

namespace mj {
namespace {

consteval const pf::NativeOperation& op(std::string_view name) { return appMiddleOperation(name); }

std::string textOr(const pf::NativeResult& result, const std::string& fallback) {
  return result.ok && result.value.is_string() ? result.value.get<std::string>() : fallback;
}

int intOr(const pf::NativeResult& result, int fallback) {
  return result.ok && result.value.is_number() ? result.value.get<int>() : fallback;
}

bool boolOr(const pf::NativeResult& result, bool fallback) {
  return result.ok && result.value.is_boolean() ? result.value.get<bool>() : fallback;
}

// The parts of a comma-separated text that read as numbers, in order.
std::vector<int> numbersIn(const std::string& text) {
  std::vector<int> numbers;
  for (const std::string& part : Utils::split(text, ',')) {
    if (const std::optional<double> n = Utils::toNumber(part)) {
      numbers.push_back(static_cast<int>(std::trunc(*n)));
    }
  }
  return numbers;
}

pf::Table absentOr(const std::optional<std::string>& value) {
  return value ? pf::Table(*value) : pf::Table();
}

}  // namespace

std::string AppMiddleManagerNative::installId() {
  const pf::Table stored = getValue(kInstallId);
  if (stored.is_string() && InstallId::isWellFormed(stored.get<std::string>())) return stored.get<std::string>();
  std::string id = InstallId::make();
  setValue(kInstallId, id);
  return id;
}

pf::NativeResult AppMiddleManagerNative::callNative(const pf::NativeOperation& operation,
                                                    const std::vector<pf::Table>& values) {
  if (values.size() != operation.arguments().size()) {
    throw std::logic_error("wrong number of values for " + std::string(operation.name));
  }
  if (!call_) return {};
  return reach(*call_, operation, values);
}

bool AppMiddleManagerNative::boolOf(const pf::NativeOperation& operation,
                                    const std::vector<pf::Table>& values) {
  return boolOr(callNative(operation, values), false);
}

int AppMiddleManagerNative::intOf(const pf::NativeOperation& operation) {
  return intOr(callNative(operation), 0);
}

std::string AppMiddleManagerNative::textOf(const pf::NativeOperation& operation,
                                           const std::string& fallback,
                                           const std::vector<pf::Table>& values) {
  return textOr(callNative(operation, values), fallback);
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

int AppMiddleManagerNative::getPlatform() { return platform_.code; }
std::string AppMiddleManagerNative::getAudioFileSuffix() { return platform_.audioFileSuffix; }
bool AppMiddleManagerNative::checkInstallAlipay() { return apk_checkInstall("alipay"); }
bool AppMiddleManagerNative::checkInstallWeChat() { return apk_checkInstall("weixin"); }
bool AppMiddleManagerNative::checkInstallQQ() { return apk_checkInstall(platform_.qqPackage); }

std::string AppMiddleManagerNative::config_getStringForKey(const std::string& key,
                                                           const std::string& defaultValue) {
  return textOf(op("config_getStringForKey"), defaultValue, {key, defaultValue});
}

std::string AppMiddleManagerNative::pay_pay(std::int64_t uid, int goodsId, int price, int payType,
                                            const std::string& productName,
                                            const std::string& productDesc, int orderRandNum,
                                            int give) {
  return textOf(op("pay_pay"), "",
                {uid, goodsId, price, payType, productName, productDesc, orderRandNum, give});
}

// No list when the call fails or its text is empty.
std::optional<std::vector<int>> AppMiddleManagerNative::pay_getEnableSmsPayGoodsIdList() {
  const std::string text = textOf(op("pay_getEnableSmsPayGoodsIdList"), "");
  if (text.empty()) return std::nullopt;
  return numbersIn(text);
}

void AppMiddleManagerNative::pay_setGoodsJfidListString(const std::string& text) {
  callNative(op("pay_setGoodsJfidListString"), {text});
}

void AppMiddleManagerNative::pay_setWechat(const std::string& text) {
  callNative(op("pay_setWechat"), {text});
}

bool AppMiddleManagerNative::apk_install(const std::string& url, const std::string& packageName) {
  return boolOf(op("apk_install"), {url, packageName});
}

bool AppMiddleManagerNative::apk_checkInstall(const std::string& packageName) {
  return boolOf(op("apk_checkInstall"), {packageName});
}

ShareResult AppMiddleManagerNative::share_text2WX(const std::string& text, int scene) {
  return shareChecked(checkInstallWeChat(), weChatShareEvent(scene),
                      [&] { return boolOf(op("share_text2WX"), {text, scene}); });
}

ShareResult AppMiddleManagerNative::share_image2WX(const std::string& filePath, int scene) {
  return shareChecked(checkInstallWeChat(), weChatShareEvent(scene),
                      [&] { return boolOf(op("share_image2WX"), {filePath, scene}); });
}

ShareResult AppMiddleManagerNative::share_web2WX(const std::string& url, const std::string& title,
                                                 const std::string& description,
                                                 const std::string& thumbPath, int scene) {
  return shareChecked(checkInstallWeChat(), weChatShareEvent(scene), [&] {
    return boolOf(op("share_web2WX"), {url, title, description, thumbPath, scene});
  });
}

ShareResult AppMiddleManagerNative::share_web2QQ(const std::string& url, const std::string& title,
                                                 const std::string& description,
                                                 const std::string& thumbPath) {
  return shareChecked(checkInstallQQ(), "e_middle_qq_share_result", [&] {
    return boolOf(op("share_web2QQ"), {url, title, description, thumbPath});
  });
}

ShareResult AppMiddleManagerNative::share_web2QZone(const std::string& url,
                                                    const std::string& title,
                                                    const std::string& description,
                                                    const std::string& thumbPath) {
  return shareChecked(checkInstallQQ(), "e_middle_qq_share_result", [&] {
    return boolOf(op("share_web2QZone"), {url, title, description, thumbPath});
  });
}

void AppMiddleManagerNative::st_beginLogPageView(const std::string& pageName) {
  callNative(op("st_beginLogPageView"), {pageName});
}

void AppMiddleManagerNative::st_endLogPageView(const std::string& pageName) {
  callNative(op("st_endLogPageView"), {pageName});
}

void AppMiddleManagerNative::st_event(const std::string& eventId,
                                      const std::optional<std::string>& label) {
  callNative(op("st_event"), {eventId, absentOr(label)});
}

void AppMiddleManagerNative::st_beginEvent(const std::string& eventId,
                                           const std::optional<std::string>& label) {
  callNative(op("st_beginEvent"), {eventId, absentOr(label)});
}

void AppMiddleManagerNative::st_endEvent(const std::string& eventId,
                                         const std::optional<std::string>& label) {
  callNative(op("st_endEvent"), {eventId, absentOr(label)});
}

void AppMiddleManagerNative::st_pay(int cash, int source, int itemId, int amount, int price) {
  callNative(op("st_pay"), {cash, source, itemId, amount, price});
}

void AppMiddleManagerNative::st_buy(int itemId, int amount, int price) {
  callNative(op("st_buy"), {itemId, amount, price});
}

void AppMiddleManagerNative::st_use(int itemId, int amount, int price) {
  callNative(op("st_use"), {itemId, amount, price});
}

void AppMiddleManagerNative::st_bonus(int itemId, int amount, int price, int source) {
  callNative(op("st_bonus"), {itemId, amount, price, source});
}

void AppMiddleManagerNative::st_setUserLevel(int level) {
  callNative(op("st_setUserLevel"), {level});
}

void AppMiddleManagerNative::st_setUserInfo(const std::string& userId, int sex, int age,
                                            const std::string& platform) {
  callNative(op("st_setUserInfo"), {userId, sex, age, platform});
}

void AppMiddleManagerNative::st_onProfileSignIn(const std::string& first,
                                                const std::string& second) {
  callNative(op("st_onProfileSignIn"), {first, second});
}

std::string AppMiddleManagerNative::device_getVersion() {
  if (!version_) version_ = textOf(op("device_getVersion"), "0.0");
  return *version_;
}

int AppMiddleManagerNative::device_getVersionCode() {
  if (!versionCode_) versionCode_ = intOf(op("device_getVersionCode"));
  return *versionCode_;
}

int AppMiddleManagerNative::device_getOperator() {
  if (!operator_) operator_ = intOf(op("device_getOperator"));
  return *operator_;
}

int AppMiddleManagerNative::device_getApnType() {
  if (!apnType_) apnType_ = intOf(op("device_getApnType"));
  return *apnType_;
}

std::string AppMiddleManagerNative::device_getDeviceName() {
  if (!deviceName_) {
    const pf::NativeResult result = callNative(op("device_getDeviceName"));
    std::string name = textOr(result, platform_.deviceNameFallback);
    if (result.ok && platform_.emptyDeviceName && (name.empty() || !result.value.is_string())) {
      name = platform_.emptyDeviceName;
    }
    deviceName_ = name;
  }
  return *deviceName_;
}

std::string AppMiddleManagerNative::device_getDeviceInfo() {
  if (!deviceInfo_) deviceInfo_ = textOf(op("device_getDeviceInfo"), platform_.deviceInfoFallback);
  return *deviceInfo_;
}

// In developer builds a stored debug channel above 0 replaces the kept one, also for later calls.
int AppMiddleManagerNative::device_getChannelId() {
  if (!channelId_) channelId_ = intOf(op("device_getChannelId"));
  if (!pf::kIsRelease) {
    const pf::Table debugId = getValue(kDebugChannelId);
    if (debugId.is_number() && debugId.get<double>() > 0) channelId_ = debugId.get<int>();
  }
  return *channelId_;
}

void AppMiddleManagerNative::device_vibrate(int duration) {
  callNative(op("device_vibrate"), {duration});
}

bool AppMiddleManagerNative::device_callService(std::int64_t uid,
                                                const std::string& phoneNumber) {
  return boolOf(op("device_callService"), {uid, phoneNumber});
}

bool AppMiddleManagerNative::device_camera(int source) {
  return boolOf(op("device_camera"), {source});
}

bool AppMiddleManagerNative::device_notification(const std::string& title,
                                                 const std::string& text, int delay) {
  return boolOf(op("device_notification"), {title, text, delay});
}

bool AppMiddleManagerNative::device_clearAllNotification() {
  return boolOf(op("device_clearAllNotification"));
}

// An empty answer gives the engine's writable directory.
std::string AppMiddleManagerNative::device_getUserDataSavePath() {
  if (!userDataSavePath_) {
    const std::string path = textOf(op("device_getUserDataSavePath"), "");
    userDataSavePath_ = path.empty() ? pf::FileUtils::getInstance().getWritablePath() : path;
  }
  return *userDataSavePath_;
}

std::string AppMiddleManagerNative::device_getUUID() {
  const pf::NativeResult result = callNative(op("device_getUUID"), {getValue(kUuid)});
  if (result.ok && result.value.is_string()) return result.value.get<std::string>();
  return platform_.uuidFallbackPrefix + device_getUDID();
}

std::string AppMiddleManagerNative::device_getUDID() {
  const pf::NativeResult result = callNative(op("device_getUDID"));
  if (result.ok && result.value.is_string()) return result.value.get<std::string>();
  return installId();
}

bool AppMiddleManagerNative::device_isSupportSmsPay() {
  return boolOf(op("device_isSupportSmsPay"));
}

bool AppMiddleManagerNative::device_copyString(const std::string& text) {
  return boolOf(op("device_copyString"), {text});
}

std::string AppMiddleManagerNative::device_getPasteString() {
  return textOf(op("device_getPasteString"), "");
}

bool AppMiddleManagerNative::device_openUrl(const std::string& url) {
  return boolOf(op("device_openUrl"), {url});
}

void AppMiddleManagerNative::app_setUid(std::optional<std::int64_t> uid) {
  callNative(op("app_setUid"), {uid ? pf::Table(*uid) : getValue(kUid)});
}

bool AppMiddleManagerNative::app_isNetworkConnected() {
  return boolOf(op("app_isNetworkConnected"));
}

int AppMiddleManagerNative::app_getNetworkType() { return intOf(op("app_getNetworkType")); }

int AppMiddleManagerNative::app_getLaunchDuration() {
  return intOf(op("app_getLaunchDuration"));
}

bool AppMiddleManagerNative::app_isAppStore() {
  if (!isAppStore_) isAppStore_ = boolOf(op("app_isAppStore"));
  return *isAppStore_;
}

// Only the guest login (0) when the native text holds no number.
std::vector<int> AppMiddleManagerNative::app_authorizeTypeList() {
  std::vector<int> types = numbersIn(textOf(op("app_authorizeTypeList"), ""));
  if (types.empty()) types.push_back(0);
  return types;
}

bool AppMiddleManagerNative::app_isAuthorizeIniting() {
  return boolOf(op("app_isAuthorizeIniting"));
}

bool AppMiddleManagerNative::app_isAuthorizeInitSuccess() {
  return boolOf(op("app_isAuthorizeInitSuccess"));
}

bool AppMiddleManagerNative::app_isAuthorizeLogining() {
  return boolOf(op("app_isAuthorizeLogining"));
}

bool AppMiddleManagerNative::app_isAuthorizeLoginSuccess() {
  return boolOf(op("app_isAuthorizeLoginSuccess"));
}

bool AppMiddleManagerNative::app_isWaitAuthorizeLogin() {
  return boolOf(op("app_isWaitAuthorizeLogin"));
}

std::string AppMiddleManagerNative::app_getChannelNickname() {
  return textOf(op("app_getChannelNickname"), "");
}

std::string AppMiddleManagerNative::app_getChannelHeadUrl() {
  return textOf(op("app_getChannelHeadUrl"), "");
}

bool AppMiddleManagerNative::customized_isLaunchFromCenter() {
  return boolOf(op("customized_isLaunchFromCenter"));
}

int AppMiddleManagerNative::app_getMuteStatus() { return intOf(op("app_getMuteStatus")); }
bool AppMiddleManagerNative::app_exit() { return boolOf(op("app_exit")); }
bool AppMiddleManagerNative::app_showExit() { return boolOf(op("app_showExit")); }
bool AppMiddleManagerNative::app_showLogin() { return boolOf(op("app_showLogin")); }

void AppMiddleManagerNative::app_authorizeLoginWithType(int authorizeType) {
  callNative(op("app_authorizeLoginWithType"), {authorizeType});
}

bool AppMiddleManagerNative::app_authorizeDidEnterScene(int authorizeType) {
  return boolOf(op("app_authorizeDidEnterScene"), {authorizeType});
}

bool AppMiddleManagerNative::customized_openGameCenter() {
  return boolOf(op("customized_openGameCenter"));
}

void AppMiddleManagerNative::update_player_info(const std::string& level,
                                                const std::string& nickname) {
  callNative(op("update_player_info"), {level, nickname});
}

bool AppMiddleManagerNative::speech_startRecord() {
  return callNative(op("speech_startRecord")).ok;
}

bool AppMiddleManagerNative::speech_stopRecord(bool isCancel) {
  return callNative(op("speech_stopRecord"), {isCancel}).ok;
}

void AppMiddleManagerNative::speech_play(const std::string& path) {
  callNative(op("speech_play"), {path});
}

}  // namespace mj
