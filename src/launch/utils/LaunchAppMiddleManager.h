#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "launch/LaunchManagerBase.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Timer.h"

namespace mj::launch {

// The launcher's native bridge, desktop variant: fixed device and app facts, a simulated package
// download, and the native event texts turned into launcher-bus events. The phone variants override
// the platform operations; the derived ones are shared.
class LaunchAppMiddleManager : public LaunchManagerBase {
 public:
  // The desktop download advances this much every second.
  static constexpr int kSimulatedStep = 10;
  static constexpr int kSimulatedPauseAt = 20;

  ~LaunchAppMiddleManager() override;
  void init() override;
  void clear() override;

  // Platform operations.
  virtual int getPlatform() { return 1; }
  virtual std::string getAudioFileSuffix() { return "mp3"; }
  virtual std::string config_getStringForKey(const std::string& key, const std::string& defaultValue);
  virtual std::string device_getVersion() { return "t.2.10.1"; }
  virtual std::int64_t device_getVersionCode() { return 21001; }
  virtual std::string device_getDeviceInfo() { return "Simulator Mac|Mac 10|1136*640"; }
  // Desktop builds report the developer channel id of the launcher store.
  virtual std::int64_t device_getChannelId();
  virtual int device_getOperator() { return 0; }
  virtual int device_getApnType() { return 1; }
  virtual std::string device_getUserDataSavePath();
  virtual std::string device_getUUID() { return "mac_" + device_getUDID(); }
  virtual std::string device_getUDID();
  virtual int app_getNetworkType() { return 1; }
  virtual bool update_isSupportUpdate() { return true; }
  virtual bool update_download(const std::string& url, const std::string& md5);
  virtual void update_pauseDownload() {}
  virtual void update_resumeDownload();
  virtual bool update_install() { return true; }
  virtual std::string update_getDownloadedPath(const std::string& url, const std::string& md5);
  virtual int update_getCurProgress() { return 0; }
  virtual void update_setWifiOnlyDownload(bool) {}
  virtual void update_setSilenceDownload(bool) {}

  // Derived operations.
  int getResVersion() const;
  // The app version and the resource version joined by a point.
  std::string getVersion();
  std::string getOperatorName();
  std::string getApnTypeName();
  virtual void registerScriptHandler() {}
  void handleEvent(const std::string& eventKey, const std::string& text);

  // A native event text "key|code|text": an update event goes out on the launcher bus 0.05 s later;
  // other keys are ignored.
  static void Event_callBack(const std::string& text);

 private:
  void stopSimulation();
  void runSimulation(int from, bool pauseAtLimit);

  pf::Timer simulation_;
};

}  // namespace mj::launch
