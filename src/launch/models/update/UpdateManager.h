#pragma once
#include <memory>
#include <optional>
#include <string>

#include "launch/LaunchManagerBase.h"
#include "launch/configs/LaunchConfig.h"
#include "platform/base/Table.h"

namespace mj::launch {

// The whole-app update: judges the app half of a version answer, says when the update is shown (the
// update scene at launch, the update bar in the game), drives the package download and installation
// through the bridge and turns the bridge's download events into the events the update views hear.
// It lives for the whole process and also answers the game's own version checks. Operations are
// virtual so that a test may give other answers.
class UpdateManager : public LaunchManagerBase {
 public:
  void init() override;
  void initEventListener() override;

  virtual void setUpdateCheckType(int type) { checkType_ = type; }
  int getUpdateCheckType() const { return checkType_; }
  virtual void setCheckStatus(int status) { checkStatus_ = status; }
  int getCheckStatus() const { return checkStatus_; }
  int getDownloadStatus() const { return downloadStatus_; }
  void setDownloadStatus(int status) { downloadStatus_ = status; }
  int getProgress() const { return progress_; }
  void setProgress(int progress) { progress_ = progress; }
  bool getIsDidShowUpdateScene() const { return didShowUpdateScene_; }
  void setIsDidShowUpdateScene(bool shown) { didShowUpdateScene_ = didShowUpdateScene_ || shown; }
  bool getIsHideUpdate() const { return hideUpdate_; }
  void hideUpdate() { hideUpdate_ = true; }
  const std::optional<pf::Table>& getData() const { return data_; }
  void setData(const pf::Table& params) { data_ = params; }

  // Takes a version answer: code and its parameters.
  virtual void didGetData(int code, const pf::Table& params);
  virtual bool hasUpdate() const { return checkStatus_ == CheckUpdateResult::HAS_UPDATE; }
  virtual bool isNeedShowUpdateAtLaunch() const;
  bool isNeedShowUpdateAtApp() const;
  // An answer has been taken since the launch.
  virtual bool hasAnswer() const { return hasAnswer_; }
  // The game's version check, automatic or asked for by the player; answered by responseVersion.
  virtual bool requestVersion(bool isAuto);
  void responseVersion(const std::optional<pf::Table>& answer, bool isAuto);

  std::string getNewAppVer() const { return text("newAppVer"); }
  std::string getNewAppUrl() const { return text("newAppUrl"); }
  std::string getNewAppMd5() const { return text("newAppMd5"); }
  double getNewAppSize() const;
  // [{id, count}...], decoded once and kept for the run; nothing without a valid list.
  std::optional<pf::Table> getNewAppAward();
  std::optional<std::string> getNewAppBanner() const;
  std::optional<std::string> getNewAppContent() const;
  std::optional<bool> getNewAppForce() const { return force_; }
  std::optional<bool> getNewAppSilence() const { return silence_; }
  // 1 silent, 2 forced, 3 optional.
  int getUpdateType() const;

  bool isDownloadFinish() const { return !getDownloadedPath().value_or("").empty(); }
  std::optional<std::string> getDownloadedPath() const;
  bool startDownload();
  void pauseDownload();
  void resumeDownload();
  bool install();
  bool isWifi() const;
  bool isSupportUpdate() const;

 private:
  std::string text(const char* key) const;
  bool forced() const { return force_.value_or(false); }
  bool silent() const { return silence_.value_or(false); }
  // Reports, sets and announces a status the bridge's event brought.
  void changeDownloadStatus(int status, const std::string& event, const pf::Table& msg,
                            const std::optional<std::string>& failure = std::nullopt);
  void onProgress(const pf::Table& msg);

  int checkType_ = CheckUpdateType::AUTO;
  int checkStatus_ = CheckUpdateResult::NONE;
  int downloadStatus_ = DownloadStatus::NONE;
  int progress_ = 0;
  bool didShowUpdateScene_ = false;
  bool hideUpdate_ = false;
  bool hasAnswer_ = false;
  std::optional<pf::Table> data_;
  std::optional<bool> force_, silence_;
  std::optional<pf::Table> award_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace mj::launch
