#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/utils/AppMiddleManager.h"
#include "platform/native/NativeCall.h"
#include "platform/native/NativeOperation.h"

namespace mj {

// What the Android and iOS bindings share: every operation that reaches the native layer, written
// once against the operation table, the device facts kept after their first call, and the rules
// both apply to native answers. A binding only says how one described call reaches its native
// layer, gives the facts that differ between the phones, and overrides what really differs.
// Without a door to the native layer (null) every operation answers its fallback without calling.
class AppMiddleManagerNative : public AppMiddleManager {
 public:
  // The answers that differ between the phones without a native call.
  struct Platform {
    int code = kPlatformDesktop;
    const char* audioFileSuffix = "mp3";
    const char* qqPackage = "";          // the name apk_checkInstall asks for QQ
    const char* deviceNameFallback = "";
    const char* emptyDeviceName = nullptr;  // what an empty native device name becomes; null keeps it
    const char* deviceInfoFallback = "";
    const char* uuidFallbackPrefix = "";  // before the UDID when the uuid call fails
  };

  int getPlatform() override;
  std::string getAudioFileSuffix() override;
  bool checkInstallAlipay() override;
  bool checkInstallWeChat() override;
  bool checkInstallQQ() override;

  std::string config_getStringForKey(const std::string& key,
                                     const std::string& defaultValue = "") override;
  std::string pay_pay(std::int64_t uid, int goodsId, int price, int payType,
                      const std::string& productName, const std::string& productDesc,
                      int orderRandNum, int give) override;
  std::optional<std::vector<int>> pay_getEnableSmsPayGoodsIdList() override;
  void pay_setGoodsJfidListString(const std::string& text) override;
  void pay_setWechat(const std::string& text) override;
  bool apk_install(const std::string& url, const std::string& packageName) override;
  bool apk_checkInstall(const std::string& packageName) override;
  ShareResult share_text2WX(const std::string& text, int scene) override;
  ShareResult share_image2WX(const std::string& filePath, int scene) override;
  ShareResult share_web2WX(const std::string& url, const std::string& title,
                           const std::string& description, const std::string& thumbPath,
                           int scene) override;
  ShareResult share_web2QQ(const std::string& url, const std::string& title,
                           const std::string& description, const std::string& thumbPath) override;
  ShareResult share_web2QZone(const std::string& url, const std::string& title,
                              const std::string& description,
                              const std::string& thumbPath) override;
  void st_beginLogPageView(const std::string& pageName) override;
  void st_endLogPageView(const std::string& pageName) override;
  void st_event(const std::string& eventId, const std::optional<std::string>& label = {}) override;
  void st_beginEvent(const std::string& eventId,
                     const std::optional<std::string>& label = {}) override;
  void st_endEvent(const std::string& eventId,
                   const std::optional<std::string>& label = {}) override;
  void st_pay(int cash, int source, int itemId, int amount, int price) override;
  void st_buy(int itemId, int amount, int price) override;
  void st_use(int itemId, int amount, int price) override;
  void st_bonus(int itemId, int amount, int price, int source) override;
  void st_setUserLevel(int level) override;
  void st_setUserInfo(const std::string& userId, int sex, int age,
                      const std::string& platform) override;
  void st_onProfileSignIn(const std::string& first, const std::string& second) override;
  std::string device_getVersion() override;
  int device_getVersionCode() override;
  int device_getOperator() override;
  int device_getApnType() override;
  std::string device_getDeviceName() override;
  std::string device_getDeviceInfo() override;
  int device_getChannelId() override;
  void device_vibrate(int duration) override;
  bool device_callService(std::int64_t uid, const std::string& phoneNumber) override;
  bool device_camera(int source) override;
  bool device_notification(const std::string& title, const std::string& text,
                           int delay) override;
  bool device_clearAllNotification() override;
  std::string device_getUserDataSavePath() override;
  std::string device_getUUID() override;
  std::string device_getUDID() override;
  bool device_isSupportSmsPay() override;
  bool device_copyString(const std::string& text) override;
  std::string device_getPasteString() override;
  bool device_openUrl(const std::string& url) override;
  void app_setUid(std::optional<std::int64_t> uid = {}) override;
  bool app_isNetworkConnected() override;
  int app_getNetworkType() override;
  int app_getLaunchDuration() override;
  bool app_isAppStore() override;
  std::vector<int> app_authorizeTypeList() override;
  bool app_isAuthorizeIniting() override;
  bool app_isAuthorizeInitSuccess() override;
  bool app_isAuthorizeLogining() override;
  bool app_isAuthorizeLoginSuccess() override;
  bool app_isWaitAuthorizeLogin() override;
  std::string app_getChannelNickname() override;
  std::string app_getChannelHeadUrl() override;
  bool customized_isLaunchFromCenter() override;
  int app_getMuteStatus() override;
  bool app_exit() override;
  bool app_showExit() override;
  bool app_showLogin() override;
  void app_authorizeLoginWithType(int authorizeType) override;
  bool app_authorizeDidEnterScene(int authorizeType = 0) override;
  bool customized_openGameCenter() override;
  void update_player_info(const std::string& level, const std::string& nickname) override;
  // True once the call reached the native layer, whatever the recording does later.
  bool speech_startRecord() override;
  bool speech_stopRecord(bool isCancel) override;
  void speech_play(const std::string& path) override;

  // The device's own identifier for when the native layer gives none: 128 random bits as 32
  // lower-case hexadecimal digits, made on first need and kept in the local data.
  static std::string installId();

 protected:
  AppMiddleManagerNative(pf::NativeCall* call, const Platform& platform)
      : call_(call), platform_(platform) {}

  // One described call through the platform's door, which is present; not ok when this platform
  // serves the operation without a native call.
  virtual pf::NativeResult reach(pf::NativeCall& call, const pf::NativeOperation& operation,
                                 const std::vector<pf::Table>& values) = 0;

  // One call of an operation with its values in the operation's order (null for an absent one);
  // not ok when there is no door or the call failed.
  pf::NativeResult callNative(const pf::NativeOperation& operation,
                              const std::vector<pf::Table>& values = {});

  pf::NativeCall* call_;

 private:
  bool boolOf(const pf::NativeOperation& operation, const std::vector<pf::Table>& values = {});
  int intOf(const pf::NativeOperation& operation);
  std::string textOf(const pf::NativeOperation& operation, const std::string& fallback,
                     const std::vector<pf::Table>& values = {});

  // Runs `share` only when the target app is installed; otherwise sends `notInstalledEvent` with
  // code 404 at once and answers not started, not installed.
  ShareResult shareChecked(bool installed, const char* notInstalledEvent,
                           const std::function<bool()>& share);
  // The WeChat result event of a scene: 0 is a chat, anything else the moments.
  static const char* weChatShareEvent(int scene);

  Platform platform_;
  std::optional<std::string> version_;
  std::optional<int> versionCode_;
  std::optional<int> operator_;
  std::optional<int> apnType_;
  std::optional<std::string> deviceName_;
  std::optional<std::string> deviceInfo_;
  std::optional<int> channelId_;
  std::optional<std::string> userDataSavePath_;
  std::optional<bool> isAppStore_;
};

}  // namespace mj
