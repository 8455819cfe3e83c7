#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "launch/configs/LaunchConfig.h"
#include "platform/base/Table.h"
#include "platform/net/HttpRequest.h"

namespace mj::launch {

// The launcher's start-up: the logo, one version request, the transition scene while an answer
// that may bring an update is awaited, the update screens when due, then the hand-over to the app.
// The version status of the last successful answer is kept in the status file of the writable
// directory; its managers and bus stay alive after the hand-over.
class LaunchMain {
 public:
  // Loads the app's main module.
  using AppLoader = std::function<void()>;

  static constexpr float kLogoSeconds = 2.5f;
  // The update and hot-update scenes fade in; the logo and transition scenes replace at once.
  static constexpr float kUpdateFadeSeconds = 0.2f;
  // The longest version answer taken; a longer one is refused as it arrives, never held whole.
  static constexpr std::size_t kMaxVersionAnswerBytes = std::size_t{1} << 20;

  static LaunchMain& getInstance();
  static void reset();
  // Drops the launcher whole: its start-up, registry, bus, settings, texts, schemas and log; for tests.
  static void resetAll();

  // Runs once: binds the launcher's side of the app link and shows the logo.
  void start(AppLoader loadApp);

  void showLogoScene();
  void showUpdateScene();
  void showRegengScene();
  void showTransitionScene();
  void startApp();

  void logoSceneDidEnter();
  void logoSceneDidShowed();
  void updateSceneDidShow();
  void regengSceneDidShow();
  void transitionSceneDidShow(bool isTimeOut);

  void requestVersion();
  // The version service's address with the bridge's platform, channel and app version.
  static std::string versionRequestUrl();
  // The answer of the version service ({code, params}); none counts as code 0.
  void responseVersion(const std::optional<pf::Table>& answer);
  void didGetData(int code, const pf::Table& params);

  bool shouldUpdate();
  std::optional<int> getVersionStatus() const { return versionStatus_; }
  void setVersionStatus(int status) { versionStatus_ = status; }
  int getOldVersionStatus();
  // Also rewrites the status file.
  void setOldVersionStatus(int status);
  LaunchStatus getStatus() const { return status_; }

 private:
  // The decision at the end of the logo and of the transition scene; an unset status waits in the
  // transition scene only the first time.
  void decide(bool unsetWaits);
  void handleVersionRequest(const std::shared_ptr<pf::HttpRequest>& request);
  std::string statusFilePath() const;

  LaunchStatus status_ = LaunchStatus::NONE;
  std::optional<int> versionStatus_;
  std::optional<int> oldVersionStatus_;
  AppLoader loadApp_;
  bool started_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace mj::launch
