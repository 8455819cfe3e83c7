#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/utils/AppMiddleManager.h"
#include "platform/native/NativeCall.h"

namespace mj {

// What the Android and iOS bindings share: the door to the native layer (null when the engine has no
// bridge; every operation then answers its fallback without calling), the device facts kept after
// their first call, and the rules both apply to native answers.
class AppMiddleManagerNative : public AppMiddleManager {
 public:
  // Operations that take no arguments reach the native layer the same way on both platforms.
  bool checkInstallAlipay() override;
  bool checkInstallWeChat() override;
  std::string device_getVersion() override;
  int device_getVersionCode() override;
  int device_getOperator() override;
  int device_getApnType() override;
  std::string device_getDeviceInfo() override;
  int device_getChannelId() override;
  bool device_clearAllNotification() override;
  std::string device_getUserDataSavePath() override;
  std::string device_getPasteString() override;
  bool app_isNetworkConnected() override;
  int app_getNetworkType() override;
  int app_getLaunchDuration() override;
  std::vector<int> app_authorizeTypeList() override;
  bool app_isAuthorizeIniting() override;
  bool app_isAuthorizeInitSuccess() override;
  bool app_isAuthorizeLogining() override;
  bool app_isAuthorizeLoginSuccess() override;
  bool app_isWaitAuthorizeLogin() override;
  std::string app_getChannelNickname() override;
  std::string app_getChannelHeadUrl() override;
  int app_getMuteStatus() override;
  bool app_exit() override;
  bool app_showExit() override;
  bool app_showLogin() override;

  // The device's own identifier for when the native layer gives none: 128 random bits as 32
  // lower-case hexadecimal digits, made on first need and kept in the local data.
  static std::string installId();

 protected:
  explicit AppMiddleManagerNative(pf::NativeCall* call) : call_(call) {}

  // The kind of result of a method without arguments (Android names it in the JNI signature).
  enum class Result { Bool, Int, Text };
  // One call of a native method without arguments; not ok when there is no bridge.
  virtual pf::NativeResult callWithoutArgs(const std::string& method, Result result) = 0;
  // What a failed device-info call answers on this platform.
  virtual std::string deviceInfoFallback() const = 0;

  bool boolWithoutArgs(const std::string& method);
  int intWithoutArgs(const std::string& method);
  std::string textWithoutArgs(const std::string& method, const std::string& fallback);

  // Runs `share` only when the target app is installed; otherwise sends `notInstalledEvent` with
  // code 404 at once and answers not started, not installed.
  ShareResult shareChecked(bool installed, const char* notInstalledEvent,
                           const std::function<bool()>& share);
  // The WeChat result event of a scene: 0 is a chat, anything else the moments.
  static const char* weChatShareEvent(int scene);
  static const char* qqShareEvent();

  static std::string textOr(const pf::NativeResult& result, const std::string& fallback);
  static int intOr(const pf::NativeResult& result, int fallback);
  static bool boolOr(const pf::NativeResult& result, bool fallback);
  // The parts of a comma-separated text that read as numbers, in order.
  static std::vector<int> numbersIn(const std::string& text);

  pf::NativeCall* call_;

  std::optional<std::string> version_;
  std::optional<int> versionCode_;
  std::optional<int> operator_;
  std::optional<int> apnType_;
  std::optional<std::string> deviceName_;
  std::optional<std::string> deviceInfo_;
  std::optional<int> channelId_;
  std::optional<std::string> userDataSavePath_;
};

}  // namespace mj
