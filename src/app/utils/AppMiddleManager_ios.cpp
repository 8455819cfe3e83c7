#include "app/utils/AppMiddleManager_ios.h"

#include <cstdio>

#include "app/utils/LocalDataKeys.h"
#include "app/utils/UserDefaultManager.h"

namespace mj {

pf::NativeResult AppMiddleManager_ios::call(const std::string& method, const pf::Table& namedArgs) {
  if (!call_) return {};
  return call_->callClassMethod(kClassName, method, namedArgs);
}

bool AppMiddleManager_ios::callBool(const std::string& method, const pf::Table& namedArgs) {
  return boolOr(call(method, namedArgs), false);
}

pf::NativeResult AppMiddleManager_ios::callWithoutArgs(const std::string& method, Result) {
  return call(method);
}

std::string AppMiddleManager_ios::deviceInfoFallback() const { return "Not iOS Info"; }

int AppMiddleManager_ios::getPlatform() { return kPlatformIos; }
std::string AppMiddleManager_ios::getAudioFileSuffix() { return "mp3"; }

bool AppMiddleManager_ios::app_isAppStore() {
  if (!isAppStore_) isAppStore_ = boolWithoutArgs("app_isAppStore");
  return *isAppStore_;
}

// The iOS layer keeps only the handler registered last.
void AppMiddleManager_ios::registerScriptHandler(pf::NativeHandler handler) {
  const bool ok = call_ && call_->callClassMethod(kClassName, "registerScriptHandler",
                                                  pf::Table::object(), std::move(handler))
                               .ok;
  if (!ok) std::fputs("bug!\n", stdout);
}

bool AppMiddleManager_ios::checkInstallQQ() { return apk_checkInstall("mqq"); }

void AppMiddleManager_ios::speech_play(const std::string& path) {
  call("speech_play", {{"path", path}});
}

std::string AppMiddleManager_ios::config_getStringForKey(const std::string& key,
                                                         const std::string& defaultValue) {
  return textOr(call("config_getStringForKey", {{"key", key}, {"defaultValue", defaultValue}}),
                defaultValue);
}

std::string AppMiddleManager_ios::pay_pay(std::int64_t uid, int goodsId, int price, int payType,
                                          const std::string& productName,
                                          const std::string& productDesc, int orderRandNum,
                                          int give) {
  return textOr(call("pay_pay", {{"uid", std::to_string(uid)},
                                 {"gid", goodsId},
                                 {"price", price},
                                 {"payType", payType},
                                 {"productName", productName},
                                 {"productDesc", productDesc},
                                 {"orderRandNum", orderRandNum},
                                 {"give", give}}),
                "");
}

std::optional<std::vector<int>> AppMiddleManager_ios::pay_getEnableSmsPayGoodsIdList() {
  return std::vector<int>{0};
}

void AppMiddleManager_ios::pay_setGoodsJfidListString(const std::string& text) {
  call("pay_setGoodsJfidListString", {{"goodsJfidListString", text}});
}

void AppMiddleManager_ios::pay_setWechat(const std::string& text) {
  call("pay_setWechat", {{"payWechat", text}});
}

bool AppMiddleManager_ios::apk_install(const std::string&, const std::string&) { return false; }

bool AppMiddleManager_ios::apk_checkInstall(const std::string& packageName) {
  return callBool("apk_checkInstall", {{"pkg", packageName}});
}

ShareResult AppMiddleManager_ios::share_text2WX(const std::string& text, int scene) {
  return shareChecked(checkInstallWeChat(), weChatShareEvent(scene), [&] {
    return callBool("share_text2WX", {{"text", text}, {"type", scene}});
  });
}

ShareResult AppMiddleManager_ios::share_image2WX(const std::string& filePath, int scene) {
  return shareChecked(checkInstallWeChat(), weChatShareEvent(scene), [&] {
    return callBool("share_image2WX", {{"fileName", filePath}, {"type", scene}});
  });
}

ShareResult AppMiddleManager_ios::share_web2WX(const std::string& url, const std::string& title,
                                               const std::string& description,
                                               const std::string& thumbPath, int scene) {
  return shareChecked(checkInstallWeChat(), weChatShareEvent(scene), [&] {
    return callBool("share_web2WX", {{"url", url},
                                     {"title", title},
                                     {"description", description},
                                     {"fileName", thumbPath},
                                     {"type", scene}});
  });
}

ShareResult AppMiddleManager_ios::share_web2QQ(const std::string& url, const std::string& title,
                                               const std::string& description,
                                               const std::string& thumbPath) {
  return shareChecked(checkInstallQQ(), qqShareEvent(), [&] {
    return callBool("share_web2QQ", {{"url", url},
                                     {"title", title},
                                     {"description", description},
                                     {"fileName", thumbPath}});
  });
}

ShareResult AppMiddleManager_ios::share_web2QZone(const std::string& url,
                                                  const std::string& title,
                                                  const std::string& description,
                                                  const std::string& thumbPath) {
  return shareChecked(checkInstallQQ(), qqShareEvent(), [&] {
    return callBool("share_web2QZone", {{"url", url},
                                        {"title", title},
                                        {"description", description},
                                        {"fileName", thumbPath}});
  });
}

void AppMiddleManager_ios::st_beginLogPageView(const std::string& pageName) {
  call("st_beginLogPageView", {{"pageName", pageName}});
}

void AppMiddleManager_ios::st_endLogPageView(const std::string& pageName) {
  call("st_endLogPageView", {{"pageName", pageName}});
}

namespace {
pf::Table eventArgs(const std::string& eventId, const std::optional<std::string>& label) {
  pf::Table args = {{"eventId", eventId}};
  if (label) args["label"] = *label;
  return args;
}
}  // namespace

void AppMiddleManager_ios::st_event(const std::string& eventId,
                                    const std::optional<std::string>& label) {
  call("st_event", eventArgs(eventId, label));
}

void AppMiddleManager_ios::st_beginEvent(const std::string& eventId,
                                         const std::optional<std::string>& label) {
  call("st_beginEvent", eventArgs(eventId, label));
}

void AppMiddleManager_ios::st_endEvent(const std::string& eventId,
                                       const std::optional<std::string>& label) {
  call("st_endEvent", eventArgs(eventId, label));
}

void AppMiddleManager_ios::st_pay(int cash, int source, int itemId, int amount, int price) {
  call("st_pay", {{"cash", cash},
                  {"source", source},
                  {"itemId", itemId},
                  {"amount", amount},
                  {"price", price}});
}

void AppMiddleManager_ios::st_buy(int itemId, int amount, int price) {
  call("st_buy", {{"itemId", itemId}, {"amount", amount}, {"price", price}});
}

void AppMiddleManager_ios::st_use(int itemId, int amount, int price) {
  call("st_use", {{"itemId", itemId}, {"amount", amount}, {"price", price}});
}

void AppMiddleManager_ios::st_bonus(int itemId, int amount, int price, int source) {
  call("st_bonus", {{"itemId", itemId}, {"amount", amount}, {"price", price}, {"source", source}});
}

void AppMiddleManager_ios::st_setUserLevel(int level) {
  call("st_setUserLevel", {{"level", level}});
}

void AppMiddleManager_ios::st_setUserInfo(const std::string& userId, int sex, int age,
                                          const std::string& platform) {
  call("st_setUserInfo", {{"userId", userId}, {"sex", sex}, {"age", age}, {"platform", platform}});
}

void AppMiddleManager_ios::st_onProfileSignIn(const std::string&, const std::string&) {}

std::string AppMiddleManager_ios::device_getDeviceName() {
  if (!deviceName_) {
    const pf::NativeResult result = call("device_getDeviceName");
    const std::string name = textOr(result, "");
    deviceName_ = !result.ok ? "iPhone UN" : name.empty() ? "iPhone" : name;
  }
  return *deviceName_;
}

void AppMiddleManager_ios::device_vibrate(int duration) {
  call("device_vibrate", {{"duration", duration}});
}

bool AppMiddleManager_ios::device_callService(std::int64_t uid, const std::string& phoneNumber) {
  return callBool("device_callService", {{"uid", uid}, {"phoneNumber", phoneNumber}});
}

bool AppMiddleManager_ios::device_camera(int source) {
  return callBool("device_camera", {{"imageType", source}});
}

bool AppMiddleManager_ios::device_notification(const std::string& title, const std::string& text,
                                               int delay) {
  return callBool("device_notification", {{"title", title}, {"text", text}, {"delay", delay}});
}

std::string AppMiddleManager_ios::device_getUUID() {
  const pf::NativeResult result = call("device_getUUID");
  if (result.ok && result.value.is_string()) return result.value.get<std::string>();
  return "ios_mac_" + device_getUDID();
}

std::string AppMiddleManager_ios::device_getUDID() {
  const pf::NativeResult result = call("device_getUDID");
  if (result.ok && result.value.is_string()) return result.value.get<std::string>();
  return installId();
}

bool AppMiddleManager_ios::device_isSupportSmsPay() { return false; }

bool AppMiddleManager_ios::device_copyString(const std::string& text) {
  return callBool("device_copyString", {{"str", text}});
}

void AppMiddleManager_ios::app_setUid(std::optional<std::int64_t> uid) {
  call("app_setUid", {{"uid", uid ? pf::Table(*uid) : getValue(kUid)}});
}

bool AppMiddleManager_ios::customized_isLaunchFromCenter() { return false; }

void AppMiddleManager_ios::app_authorizeLoginWithType(int authorizeType) {
  call("app_authorizeLoginWithType", {{"authorizeType", authorizeType}});
}

bool AppMiddleManager_ios::app_authorizeDidEnterScene(int authorizeType) {
  return callBool("app_authorizeDidEnterScene", {{"authorizeType", authorizeType}});
}

bool AppMiddleManager_ios::customized_openGameCenter() { return false; }
void AppMiddleManager_ios::update_player_info(const std::string&, const std::string&) {}
bool AppMiddleManager_ios::speech_startRecord() { return call("speech_startRecord").ok; }

bool AppMiddleManager_ios::speech_stopRecord(bool isCancel) {
  return call("speech_stopRecord", {{"isCancel", isCancel}}).ok;
}

}  // namespace mj
