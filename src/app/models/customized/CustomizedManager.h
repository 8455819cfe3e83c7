#pragma once
#include <optional>
#include <string>

#include "app/models/base/ManagerBase.h"
#include "platform/base/Table.h"

namespace mj {

// Account migration and the channel privilege sign-in. Not built yet: both are switched off, and the
// migration counts as known.
class CustomizedManager : public ManagerBase {
 public:
  virtual bool isQianyiOpen();
  virtual void requestQianyiInfo(int uid);
  virtual void setDidGetQianyi(bool didGet);
  virtual bool isTeQuanOpen();
  virtual void requestCustomizedSignInfo(int uid);

  // What the home screen's start-up dialogs ask. The migration answer is in (it counts as known);
  // whether a migration dialog opened in this run; the due migration dialog's kind (1 hint, 2
  // forced, 3 award), none while no migration matches.
  bool getDidGetQianyi() const { return didGetQianyi_; }
  bool getDidShowQianyi() const { return didShowQianyi_; }
  void setDidShowQianyi(bool shown) { didShowQianyi_ = shown; }
  std::optional<int> getNeedShowAlert() const { return needShowAlert_; }
  // The due dialog and its text.
  void setNeedShowAlert(std::optional<int> kind, std::string message = "") {
    needShowAlert_ = kind;
    qianyiMsg_ = std::move(message);
  }
  bool getQianyiIsForce() const { return false; }
  const std::string& getQianyiTipUpdateMsg() const { return qianyiMsg_; }
  const std::string& getQianyiForceUpdateMsg() const { return qianyiMsg_; }
  const std::string& getQianyiGetAwardMsg() const { return qianyiMsg_; }
  bool getIsRequestingQianyiAward() const { return false; }
  bool getQianyiMatch() const { return needShowAlert_.has_value(); }
  // The privilege sign-in: shown by itself only while the flag is set; its data, resources and
  // configuration come with the channel customizations.
  bool getNeedAutoShow() const { return needAutoShow_; }
  void setNeedAutoShow(bool need) { needAutoShow_ = need; }
  virtual pf::Table getCustomizedSignData() { return nullptr; }
  virtual bool checkUpdate() { return false; }
  virtual bool getIsLaunchFromCenter() { return false; }
  virtual pf::Table getConfig() { return pf::Table::object(); }

  // Statistics of the migration notices.
  void stQianyiTipUpdateAlertShow(bool forced);
  void stQianyiForceUpdateAlertShow();

 private:
  bool didGetQianyi_ = true;
  bool didShowQianyi_ = false;
  std::optional<int> needShowAlert_;
  std::string qianyiMsg_;
  bool needAutoShow_ = false;
};

}  // namespace mj
