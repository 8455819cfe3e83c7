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

pf::NativeResult AppMiddleManager_android::callWithoutArgs(const std::string& method,
                                                           Result result) {
  switch (result) {
    case Result::Bool: return call(method, {}, kNoArgsBool);
    case Result::Int: return call(method, {}, kNoArgsInt);
    case Result::Text: break;
  }
  return call(method, {}, kNoArgsText);
}

std::string AppMiddleManager_android::deviceInfoFallback() const { return "Not Android Info"; }

int AppMiddleManager_android::getPlatform() { return kPlatformAndroid; }
std::string AppMiddleManager_android::getAudioFileSuffix() { return "ogg"; }
bool AppMiddleManager_android::app_isAppStore() { return false; }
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
  const std::string text = textWithoutArgs("pay_getEnableSmsPayGoodsIdList", "");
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

std::string AppMiddleManager_android::device_getDeviceName() {
  if (!deviceName_) deviceName_ = textWithoutArgs("device_getDeviceName", "Android UN");
  return *deviceName_;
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
  return boolWithoutArgs("device_isSupportSmsPay");
}

bool AppMiddleManager_android::device_copyString(const std::string& text) {
  return callBool("device_copyString", {text}, "(Ljava/lang/String;)Z");
}

void AppMiddleManager_android::app_setUid(std::optional<std::int64_t> uid) {
  call("app_setUid", {uid ? pf::Table(*uid) : getValue(kUid)}, "(I)V");
}

bool AppMiddleManager_android::customized_isLaunchFromCenter() {
  return boolWithoutArgs("customized_isLaunchFromCenter");
}

void AppMiddleManager_android::app_authorizeLoginWithType(int authorizeType) {
  call("app_authorizeLoginWithType", {authorizeType}, "(I)V");
}

bool AppMiddleManager_android::app_authorizeDidEnterScene(int authorizeType) {
  return callBool("app_authorizeDidEnterScene", {authorizeType}, "(I)Z");
}

bool AppMiddleManager_android::customized_openGameCenter() {
  return boolWithoutArgs("customized_openGameCenter");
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
