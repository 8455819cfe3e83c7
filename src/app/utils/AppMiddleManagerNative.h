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
  // The device's own identifier for when the native layer gives none: 128 random bits as 32
  // lower-case hexadecimal digits, made on first need and kept in the local data.
  static std::string installId();

 protected:
  explicit AppMiddleManagerNative(pf::NativeCall* call) : call_(call) {}

  // Runs `share` only when the target app is installed; otherwise sends `notInstalledEvent` with
  // code 404 at once and answers not started, not installed.
  ShareResult shareChecked(bool installed, const char* notInstalledEvent,
                           const std::function<bool()>& share);
  // The WeChat result event of a scene: 0 is a chat, anything else the moments.
  static const char* weChatShareEvent(int scene);
  static const char* qqShareEvent();

  // The kept channel id, replaced in developer builds by a stored debug channel id above 0.
  int applyChannelOverride();
  // The user-data directory in a native answer; the engine's writable directory when it is empty.
  static std::string userDataPathFrom(const pf::NativeResult& result);
  // The login types in a native text; only the guest login (0) when it holds no number.
  static std::vector<int> authorizeTypesFrom(const pf::NativeResult& result);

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
