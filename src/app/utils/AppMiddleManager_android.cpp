#include "app/utils/AppMiddleManager_android.h"

#include "app/utils/LocalDataKeys.h"
#include "app/utils/UserDefaultManager.h"

namespace mj {
namespace {

// JNI type signatures shared by several methods.
constexpr const char* kNoArgsText = "()Ljava/lang/String;";
constexpr const char* kNoArgsInt = "()I";
constexpr const char* kNoArgsBool = "()Z";
constexpr const char* kText = "(Ljava/lang/String;)V";
constexpr const char* kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kWebShareWX =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)Z";
constexpr const char* kWebShareQQ =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z";

}  // namespace

pf::NativeResult AppMiddleManager_android::call(const std::string& method,
                                                const std::vector<pf::Table>& args,
                                                const std::string& signature) {
  if (!call_) return {};
  return call_->callStaticMethod(kClassName, method, args, signature);
}

bool AppMiddleManager_android::callBool(const std::string& method,
                                        const std::vector<pf::Table>& args,
                                        const std::string& signature) {
  return boolOr(call(method, args, signature), false);
}

std::string AppMiddleManager_android::callText(const std::string& method,
                                               const std::string& fallback) {
  return textOr(call(method, {}, kNoArgsText), fallback);
}

int AppMiddleManager_android::callInt(const std::string& method) {
  return intOr(call(method, {}, kNoArgsInt), 0);
}

int AppMiddleManager_android::getPlatform() { return kPlatformAndroid; }
std::string AppMiddleManager_android::getAudioFileSuffix() { return "ogg"; }
bool AppMiddleManager_android::app_isAppStore() { return false; }
bool AppMiddleManager_android::checkInstallAlipay() { return apk_checkInstall("alipay"); }
bool AppMiddleManager_android::checkInstallWeChat() { return apk_checkInstall("weixin"); }
bool AppMiddleManager_android::checkInstallQQ() { return apk_checkInstall("com.tencent.mobileqq"); }

void AppMiddleManager_android::speech_play(const std::string& path) {
  if (audioHooks().playEffect) audioHooks().playEffect(path);
}

std::string AppMiddleManager_android::config_getStringForKey(const std::string& key,
                                                             const std::string& defaultValue) {
  return textOr(call("config_getStringForKey", {key, defaultValue},
                     "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"),
                defaultValue);
}

std::string AppMiddleManager_android::pay_pay(std::int64_t uid, int goodsId, int price,
                                              int payType, const std::string& productName,
                                              const std::string& productDesc, int orderRandNum,
                                              int give) {
  return textOr(call("pay_pay",
                     {uid, goodsId, price, payType, productName, productDesc, orderRandNum, give},
                     "(IIIILjava/lang/String;Ljava/lang/String;II)Ljava/lang/String;"),
                "");
}

std::optional<std::vector<int>> AppMiddleManager_android::pay_getEnableSmsPayGoodsIdList() {
  const std::string text = callText("pay_getEnableSmsPayGoodsIdList", "");
  if (text.empty()) return std::nullopt;
  return numbersIn(text);
}

void AppMiddleManager_android::pay_setGoodsJfidListString(const std::string& text) {
  call("pay_setGoodsJfidListString", {text}, kText);
}

void AppMiddleManager_android::pay_setWechat(const std::string& text) {
  call("pay_setWechat", {text}, kText);
}

bool AppMiddleManager_android::apk_install(const std::string& url,
                                           const std::string& packageName) {
  return callBool("apk_install", {url, packageName}, "(Ljava/lang/String;Ljava/lang/String;)Z");
}

bool AppMiddleManager_android::apk_checkInstall(const std::string& packageName) {
  return callBool("apk_checkInstall", {packageName}, "(Ljava/lang/String;)Z");
}

ShareResult AppMiddleManager_android::share_text2WX(const std::string& text, int scene) {
  return shareChecked(checkInstallWeChat(), weChatShareEvent(scene), [&] {
    return callBool("share_text2WX", {text, scene}, "(Ljava/lang/String;I)Z");
  });
}

ShareResult AppMiddleManager_android::share_image2WX(const std::string& filePath, int scene) {
  return shareChecked(checkInstallWeChat(), weChatShareEvent(scene), [&] {
    return callBool("share_image2WX", {filePath, scene}, "(Ljava/lang/String;I)Z");
  });
}

ShareResult AppMiddleManager_android::share_web2WX(const std::string& url,
                                                   const std::string& title,
                                                   const std::string& description,
                                                   const std::string& thumbPath, int scene) {
  return shareChecked(checkInstallWeChat(), weChatShareEvent(scene), [&] {
    return callBool("share_web2WX", {url, title, description, thumbPath, scene}, kWebShareWX);
  });
}

ShareResult AppMiddleManager_android::share_web2QQ(const std::string& url,
                                                   const std::string& title,
                                                   const std::string& description,
                                                   const std::string& thumbPath) {
  return shareChecked(checkInstallQQ(), qqShareEvent(), [&] {
    return callBool("share_web2QQ", {url, title, description, thumbPath}, kWebShareQQ);
  });
}

ShareResult AppMiddleManager_android::share_web2QZone(const std::string& url,
                                                      const std::string& title,
                                                      const std::string& description,
                                                      const std::string& thumbPath) {
  return shareChecked(checkInstallQQ(), qqShareEvent(), [&] {
    return callBool("share_web2QZone", {url, title, description, thumbPath}, kWebShareQQ);
  });
}

void AppMiddleManager_android::st_beginLogPageView(const std::string& pageName) {
  call("st_beginLogPageView", {pageName}, kText);
}

void AppMiddleManager_android::st_endLogPageView(const std::string& pageName) {
  call("st_endLogPageView", {pageName}, kText);
}

void AppMiddleManager_android::st_event(const std::string& eventId,
                                        const std::optional<std::string>& label) {
  call("st_event", {eventId, label.value_or("")}, kTwoTexts);
}

void AppMiddleManager_android::st_beginEvent(const std::string& eventId,
                                             const std::optional<std::string>& label) {
  call("st_beginEvent", {eventId, label.value_or("")}, kTwoTexts);
}

void AppMiddleManager_android::st_endEvent(const std::string& eventId,
                                           const std::optional<std::string>& label) {
  call("st_endEvent", {eventId, label.value_or("")}, kTwoTexts);
}

// The Java method takes the source last.
void AppMiddleManager_android::st_pay(int cash, int source, int itemId, int amount, int price) {
  call("st_pay", {cash, itemId, amount, price, source}, "(IIIII)V");
}

void AppMiddleManager_android::st_buy(int itemId, int amount, int price) {
  call("st_buy", {itemId, amount, price}, "(III)V");
}

void AppMiddleManager_android::st_use(int itemId, int amount, int price) {
  call("st_use", {itemId, amount, price}, "(III)V");
}

void AppMiddleManager_android::st_bonus(int itemId, int amount, int price, int source) {
  call("st_bonus", {itemId, amount, price, source}, "(IIII)V");
}

void AppMiddleManager_android::st_setUserLevel(int level) {
  call("st_setUserLevel", {level}, "(I)V");
}

void AppMiddleManager_android::st_setUserInfo(const std::string& userId, int sex, int age,
                                              const std::string& platform) {
  call("st_setUserInfo", {userId, sex, age, platform},
       "(Ljava/lang/String;IILjava/lang/String;)V");
}

void AppMiddleManager_android::st_onProfileSignIn(const std::string& first,
                                                  const std::string& second) {
  call("st_onProfileSignIn", {first, second}, kTwoTexts);
}

std::string AppMiddleManager_android::device_getVersion() {
  if (!version_) version_ = callText("device_getVersion", "0.0");
  return *version_;
}

int AppMiddleManager_android::device_getVersionCode() {
  if (!versionCode_) versionCode_ = callInt("device_getVersionCode");
  return *versionCode_;
}

int AppMiddleManager_android::device_getOperator() {
  if (!operator_) operator_ = callInt("device_getOperator");
  return *operator_;
}

int AppMiddleManager_android::device_getApnType() {
  if (!apnType_) apnType_ = callInt("device_getApnType");
  return *apnType_;
}

std::string AppMiddleManager_android::device_getDeviceName() {
  if (!deviceName_) deviceName_ = callText("device_getDeviceName", "Android UN");
  return *deviceName_;
}

std::string AppMiddleManager_android::device_getDeviceInfo() {
  if (!deviceInfo_) deviceInfo_ = callText("device_getDeviceInfo", "Not Android Info");
  return *deviceInfo_;
}

int AppMiddleManager_android::device_getChannelId() {
  if (!channelId_) channelId_ = callInt("device_getChannelId");
  return applyChannelOverride();
}

void AppMiddleManager_android::device_vibrate(int duration) {
  call("device_vibrate", {duration}, "(I)V");
}

bool AppMiddleManager_android::device_callService(std::int64_t uid,
                                                  const std::string& phoneNumber) {
  return callBool("device_callService", {uid, phoneNumber}, "(ILjava/lang/String;)Z");
}

bool AppMiddleManager_android::device_camera(int source) {
  return callBool("device_camera", {source}, "(I)Z");
}

bool AppMiddleManager_android::device_notification(const std::string& title,
                                                   const std::string& text, int delay) {
  return callBool("device_notification", {title, text, delay},
                  "(Ljava/lang/String;Ljava/lang/String;I)Z");
}

bool AppMiddleManager_android::device_clearAllNotification() {
  return callBool("device_clearAllNotification", {}, kNoArgsBool);
}

std::string AppMiddleManager_android::device_getUserDataSavePath() {
  if (!userDataSavePath_) {
    userDataSavePath_ = userDataPathFrom(call("device_getUserDataSavePath", {}, kNoArgsText));
  }
  return *userDataSavePath_;
}

std::string AppMiddleManager_android::device_getUUID() {
  const pf::NativeResult result =
      call("device_getUUID", {getValue(kUuid)}, "(Ljava/lang/String;)Ljava/lang/String;");
  if (result.ok && result.value.is_string()) return result.value.get<std::string>();
  return "mac_" + device_getUDID();
}

std::string AppMiddleManager_android::device_getUDID() {
  const pf::NativeResult result = call("device_getUDID", {}, kNoArgsText);
  if (result.ok && result.value.is_string()) return result.value.get<std::string>();
  return installId();
}

bool AppMiddleManager_android::device_isSupportSmsPay() {
  return callBool("device_isSupportSmsPay", {}, kNoArgsBool);
}

bool AppMiddleManager_android::device_copyString(const std::string& text) {
  return callBool("device_copyString", {text}, "(Ljava/lang/String;)Z");
}

std::string AppMiddleManager_android::device_getPasteString() {
  return callText("device_getPasteString", "");
}

void AppMiddleManager_android::app_setUid(std::optional<std::int64_t> uid) {
  call("app_setUid", {uid ? pf::Table(*uid) : getValue(kUid)}, "(I)V");
}

bool AppMiddleManager_android::app_isNetworkConnected() {
  return callBool("app_isNetworkConnected", {}, kNoArgsBool);
}

int AppMiddleManager_android::app_getNetworkType() { return callInt("app_getNetworkType"); }
int AppMiddleManager_android::app_getLaunchDuration() { return callInt("app_getLaunchDuration"); }

std::vector<int> AppMiddleManager_android::app_authorizeTypeList() {
  return authorizeTypesFrom(call("app_authorizeTypeList", {}, kNoArgsText));
}

bool AppMiddleManager_android::app_isAuthorizeIniting() {
  return callBool("app_isAuthorizeIniting", {}, kNoArgsBool);
}

bool AppMiddleManager_android::app_isAuthorizeInitSuccess() {
  return callBool("app_isAuthorizeInitSuccess", {}, kNoArgsBool);
}

bool AppMiddleManager_android::app_isAuthorizeLogining() {
  return callBool("app_isAuthorizeLogining", {}, kNoArgsBool);
}

bool AppMiddleManager_android::app_isAuthorizeLoginSuccess() {
  return callBool("app_isAuthorizeLoginSuccess", {}, kNoArgsBool);
}

bool AppMiddleManager_android::app_isWaitAuthorizeLogin() {
  return callBool("app_isWaitAuthorizeLogin", {}, kNoArgsBool);
}

std::string AppMiddleManager_android::app_getChannelNickname() {
  return callText("app_getChannelNickname", "");
}

std::string AppMiddleManager_android::app_getChannelHeadUrl() {
  return callText("app_getChannelHeadUrl", "");
}

bool AppMiddleManager_android::customized_isLaunchFromCenter() {
  return callBool("customized_isLaunchFromCenter", {}, kNoArgsBool);
}

int AppMiddleManager_android::app_getMuteStatus() { return callInt("app_getMuteStatus"); }
bool AppMiddleManager_android::app_exit() { return callBool("app_exit", {}, kNoArgsBool); }
bool AppMiddleManager_android::app_showExit() { return callBool("app_showExit", {}, kNoArgsBool); }

bool AppMiddleManager_android::app_showLogin() {
  return callBool("app_showLogin", {}, kNoArgsBool);
}

void AppMiddleManager_android::app_authorizeLoginWithType(int authorizeType) {
  call("app_authorizeLoginWithType", {authorizeType}, "(I)V");
}

bool AppMiddleManager_android::app_authorizeDidEnterScene(int authorizeType) {
  return callBool("app_authorizeDidEnterScene", {authorizeType}, "(I)Z");
}

bool AppMiddleManager_android::customized_openGameCenter() {
  return callBool("customized_openGameCenter", {}, kNoArgsBool);
}

void AppMiddleManager_android::update_player_info(const std::string& level,
                                                  const std::string& nickname) {
  call("update_player_info", {level, nickname}, kTwoTexts);
}

bool AppMiddleManager_android::speech_startRecord() {
  call("speech_startRecord", {}, "()V");
  return false;
}

bool AppMiddleManager_android::speech_stopRecord(bool isCancel) {
  call("speech_stopRecord", {isCancel}, "(Z)V");
  return false;
}

}  // namespace mj
