#pragma once
#include "launch/models/regeng/RegengManager.h"
#include "platform/base/Table.h"

namespace mj::launch {

// The resource hot update of the launcher: judges the launch-time version answer, forces or lets
// the player choose, reports each status change to the statistics and the launcher bus, and starts
// the file downloads by itself when the update is small or the phone is on Wi-Fi. Operations are
// virtual so that a test may give other answers.
class RegengLaunchManager : public RegengManager {
 public:
  virtual void setCheckStatus(int status) { checkStatus_ = status; }
  int getCheckStatus() const { return checkStatus_; }
  virtual void didGetData(int code, const pf::Table& params);
  virtual bool hasRegeng() const;
  // Nothing unless the hot update is still in its first state.
  void start() override;
  // A hot update is due and its file list is not complete yet.
  virtual bool isWaitDownloadFlist() const;
  virtual bool isNeedShowRegeng() const;
  bool isNeedShowRegengAtApp() const { return hasRegeng() && hidden_; }

  int getNewResVer() const override;
  std::string getNewResUrl() const override;
  std::string getNewResFlistMd5() const override;
  bool getNewResForce() const;
  bool isSmallResDownload() const override;
  void flistToUpdate(RegengInstaller::Plan& plan) override;
  void dispatchStatus(int status, std::optional<double> progress) override;
  const pf::Table& getData() const { return data_; }

  // "2.10.1,123": the app version and the resource version, a whole number without a fraction.
  static std::string versionRecord(const std::string& appVersion, double resVersion);

 private:
  double number(const char* key) const;
  void autoStart();
  void installed() override;

  int checkStatus_ = 0;
  pf::Table data_;
};

}  // namespace mj::launch
