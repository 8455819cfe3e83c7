#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/native/NativeCall.h"

namespace mj {

// Platform codes of getPlatform.
inline constexpr int kPlatformDesktop = 0;
inline constexpr int kPlatformAndroid = 1;
inline constexpr int kPlatformIos = 2;

// Answer of a share operation: whether the share started and, on the phones, whether the target
// app is installed (the desktop answers a single false).
struct ShareResult {
  bool started = false;
  std::optional<bool> installed;
  bool operator==(const ShareResult&) const = default;
};

// The native bridge: the program's only way to the phone's own code. This class gives the answers
// of desktop builds; the Android and iOS bindings override the operations that reach the phone.
// Derived values (getVersion, getOperatorName, ...) are built from the basic operations, so a binding
// that overrides a basic operation changes them too.
class AppMiddleManager {
 public:
  // Audio playback the bridge hands voice messages to; bound by the audio manager.
  struct AudioHooks {
    std::function<void(const std::string& path)> playSpeech;  // full effect volume, any switch
    std::function<void(const std::string& path)> playEffect;  // silent while sound is off
  };
  static void setAudioHooks(AudioHooks hooks);

  virtual ~AppMiddleManager() = default;

  // Operations no binding replaces.
  void init();
  int getResVersion();
  std::string getVersion();
  std::string getOperatorName();
  std::string getApnTypeName();
  // The names of the carrier and attachment codes of the native layer, shared with the launcher.
  static std::string operatorName(int code);
  static std::string apnTypeName(int code);
  void handleEvent(const std::string& eventKey, const std::string& resultStr);

  virtual bool checkInstallAlipay();
  virtual bool checkInstallWeChat();
  virtual bool checkInstallQQ();
  virtual void registerScriptHandler(pf::NativeHandler handler);
  virtual int getPlatform();
  virtual std::string getAudioFileSuffix();
  virtual std::string config_getStringForKey(const std::string& key,
                                             const std::string& defaultValue = "");
  virtual std::string pay_pay(std::int64_t uid, int goodsId, int price, int payType,
                              const std::string& productName, const std::string& productDesc,
                              int orderRandNum, int give);
  virtual std::optional<std::vector<int>> pay_getEnableSmsPayGoodsIdList();
  virtual void pay_setGoodsJfidListString(const std::string& text);
  virtual void pay_setWechat(const std::string& text);
  virtual bool apk_install(const std::string& url, const std::string& packageName);
  virtual bool apk_checkInstall(const std::string& packageName);
  virtual ShareResult share_text2WX(const std::string& text, int scene);
  virtual ShareResult share_image2WX(const std::string& filePath, int scene);
  virtual ShareResult share_web2WX(const std::string& url, const std::string& title,
                                   const std::string& description, const std::string& thumbPath,
                                   int scene);
  virtual ShareResult share_web2QQ(const std::string& url, const std::string& title,
                                   const std::string& description, const std::string& thumbPath);
  virtual ShareResult share_web2QZone(const std::string& url, const std::string& title,
                                      const std::string& description, const std::string& thumbPath);
  virtual void st_beginLogPageView(const std::string& pageName);
  virtual void st_endLogPageView(const std::string& pageName);
  virtual void st_event(const std::string& eventId, const std::optional<std::string>& label = {});
  virtual void st_beginEvent(const std::string& eventId,
                             const std::optional<std::string>& label = {});
  virtual void st_endEvent(const std::string& eventId, const std::optional<std::string>& label = {});
  virtual void st_pay(int cash, int source, int itemId, int amount, int price);
  virtual void st_buy(int itemId, int amount, int price);
  virtual void st_use(int itemId, int amount, int price);
  virtual void st_bonus(int itemId, int amount, int price, int source);
  virtual void st_setUserLevel(int level);
  virtual void st_setUserInfo(const std::string& userId, int sex, int age,
                              const std::string& platform);
  virtual void st_onProfileSignIn(const std::string& first, const std::string& second);
  virtual std::string device_getVersion();
  virtual int device_getVersionCode();
  virtual int device_getOperator();
  virtual int device_getApnType();
  virtual std::string device_getDeviceName();
  virtual std::string device_getDeviceInfo();
  virtual int device_getChannelId();
  virtual void device_vibrate(int duration);
  virtual bool device_callService(std::int64_t uid, const std::string& phoneNumber);
  virtual bool device_camera(int source);
  virtual bool device_notification(const std::string& title, const std::string& text, int delay);
  virtual bool device_clearAllNotification();
  virtual std::string device_getUserDataSavePath();
  virtual std::string device_getUUID();
  virtual std::string device_getUDID();
  virtual bool device_isSupportSmsPay();
  virtual bool device_copyString(const std::string& text);
  virtual std::string device_getPasteString();
  // Hands an address to the system, which opens it in the browser or in the app of its scheme;
  // true when the system took it.
  virtual bool device_openUrl(const std::string& url);
  virtual void app_setUid(std::optional<std::int64_t> uid = {});
  virtual bool app_isNetworkConnected();
  virtual int app_getNetworkType();
  virtual int app_getLaunchDuration();
  virtual bool app_isAppStore();
  virtual std::vector<int> app_authorizeTypeList();
  virtual bool app_isAuthorizeIniting();
  virtual bool app_isAuthorizeInitSuccess();
  virtual bool app_isAuthorizeLogining();
  virtual bool app_isAuthorizeLoginSuccess();
  virtual bool app_isWaitAuthorizeLogin();
  virtual std::string app_getChannelNickname();
  virtual std::string app_getChannelHeadUrl();
  virtual bool customized_isLaunchFromCenter();
  virtual int app_getMuteStatus();
  virtual bool app_exit();
  virtual bool app_showExit();
  virtual bool app_showLogin();
  virtual void app_authorizeLoginWithType(int authorizeType);
  virtual bool app_authorizeDidEnterScene(int authorizeType = 0);
  virtual bool customized_openGameCenter();
  virtual void update_player_info(const std::string& level, const std::string& nickname);
  virtual bool speech_startRecord();
  virtual bool speech_stopRecord(bool isCancel);
  virtual void speech_play(const std::string& path);

 protected:
  static const AudioHooks& audioHooks();
};

// The bridge of the running platform, chosen once at start-up; the desktop bridge until then.
AppMiddleManager& gAppMiddleMgr();
// Chooses the bridge by the engine's platform name ("ios", "android", anything else the desktop) and
// runs its init. The phones' bindings reach the native layer through `call`.
void bindAppMiddleMgr(const std::string& platformName, pf::NativeCall* call);
// Installs a given bridge (tests); null restores the desktop bridge.
void setAppMiddleMgr(std::unique_ptr<AppMiddleManager> bridge);

}  // namespace mj
