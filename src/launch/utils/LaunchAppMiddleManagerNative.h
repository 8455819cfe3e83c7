#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "launch/utils/LaunchAppMiddleManager.h"
#include "platform/native/NativeCall.h"
#include "platform/native/NativeOperation.h"

namespace mj::launch {

// What the launcher's Android and iOS bindings share: each operation written once against the
// operation table, the device facts kept after their first answer (or fallback), and the fallbacks
// of failed calls. A binding says how a described call reaches its native layer and what differs.
// Without a door to the native layer (null) every operation answers its fallback.
class LaunchAppMiddleManagerNative : public LaunchAppMiddleManager {
 public:
  struct Platform {
    int code = 1;
    const char* audioFileSuffix = "ogg";
    const char* deviceInfoFallback = "";
    const char* uuidFallbackPrefix = "";  // before the desktop device id
  };

  int getPlatform() override { return platform_.code; }
  std::string getAudioFileSuffix() override { return platform_.audioFileSuffix; }
  std::string config_getStringForKey(const std::string& key, const std::string& defaultValue) override;
  std::string device_getVersion() override;
  std::int64_t device_getVersionCode() override;
  std::string device_getDeviceInfo() override;
  // Developer builds report the launcher store's developer channel whenever it is above 0.
  std::int64_t device_getChannelId() override;
  int device_getOperator() override;
  int device_getApnType() override;
  // The writable directory when the call fails or answers the empty text.
  std::string device_getUserDataSavePath() override;
  std::string device_getUUID() override;
  std::string device_getUDID() override;
  int app_getNetworkType() override;
  bool update_isSupportUpdate() override;
  bool update_download(const std::string& url, const std::string& md5) override;
  void update_pauseDownload() override;
  void update_resumeDownload() override;
  bool update_install() override;
  std::string update_getDownloadedPath(const std::string& url, const std::string& md5) override;
  int update_getCurProgress() override;
  void update_setWifiOnlyDownload(bool flag) override;
  void update_setSilenceDownload(bool flag) override;

 protected:
  LaunchAppMiddleManagerNative(pf::NativeCall* call, Platform platform) : call_(call), platform_(platform) {}
  virtual pf::NativeResult reach(pf::NativeCall& call, const pf::NativeOperation& operation,
                                 const std::vector<pf::Table>& values) = 0;
  pf::NativeResult callNative(const pf::NativeOperation& operation, const std::vector<pf::Table>& values = {});
  std::string textOf(const pf::NativeOperation& operation, const std::string& fallback,
                     const std::vector<pf::Table>& values = {});
  std::int64_t numberOf(const pf::NativeOperation& operation, std::int64_t fallback);
  bool boolOf(const pf::NativeOperation& operation, bool fallback, const std::vector<pf::Table>& values = {});

  pf::NativeCall* call_;

 private:
  Platform platform_;
  std::optional<std::string> version_, deviceInfo_, userDataPath_;
  std::optional<std::int64_t> versionCode_, channelId_, operator_, apnType_;
};

}  // namespace mj::launch
