#pragma once
#include <functional>
#include <string>

#include "launch/utils/LaunchAppMiddleManagerNative.h"

namespace mj::launch {

// The launcher's bridge on iOS: each operation is the class method of the same name of the bridge
// class, with its arguments as named entries. iOS has no package download: "update" opens the
// package's address in the system instead, and no download events follow.
class LaunchAppMiddleManager_ios : public LaunchAppMiddleManagerNative {
 public:
  static constexpr const char* kClassName = "LaunchBridge";
  // Opens an address through the system's URL opener; bound by the iOS host.
  using UrlOpener = std::function<void(const std::string& url)>;

  explicit LaunchAppMiddleManager_ios(pf::NativeCall* call, UrlOpener openUrl = {})
      : LaunchAppMiddleManagerNative(call, {.code = 2, .audioFileSuffix = "mp3",
                                            .deviceInfoFallback = "Not iOS Info", .uuidFallbackPrefix = "ios_"}),
        openUrl_(std::move(openUrl)) {}

  bool update_isSupportUpdate() override { return true; }
  bool update_download(const std::string& url, const std::string&) override {
    if (openUrl_) openUrl_(url);
    return true;
  }
  void update_pauseDownload() override {}
  void update_resumeDownload() override {}
  bool update_install() override { return true; }
  std::string update_getDownloadedPath(const std::string&, const std::string&) override { return ""; }
  int update_getCurProgress() override { return 0; }
  void update_setWifiOnlyDownload(bool) override {}
  void update_setSilenceDownload(bool) override {}
  // Hands the native layer the handler of its event texts.
  void registerScriptHandler() override {
    if (!call_) return;
    call_->callClassMethod(kClassName, "registerScriptHandler", pf::Table::object(),
                           [this](const std::string& key, const std::string& text) { handleEvent(key, text); });
  }

 protected:
  pf::NativeResult reach(pf::NativeCall& call, const pf::NativeOperation& operation,
                         const std::vector<pf::Table>& values) override {
    if (operation.ios == pf::IosCall::None) return {};
    return call.callClassMethod(kClassName, std::string(operation.name), operation.iosValues(values));
  }

 private:
  UrlOpener openUrl_;
};

}  // namespace mj::launch
