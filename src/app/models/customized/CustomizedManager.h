#pragma once
#include <optional>
#include <string>
#include <utility>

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
  // whether a migration dialog opened in this run; the due migration dialog: (show, kind) with
  // kind 1 hint, 2 forced, 3 award, (false, 0) while no migration matches.
  bool getDidGetQianyi() const { return didGetQianyi_; }
  bool getDidShowQianyi() const { return didShowQianyi_; }
  void setDidShowQianyi(bool shown) { didShowQianyi_ = shown; }
  std::pair<bool, int> getNeedShowAlert() { return {needShowAlert_ != 0, needShowAlert_}; }
  // The due dialog and its text, as the migration answer gives them.
  void setNeedShowAlert(int kind, std::string message = "") {
    needShowAlert_ = kind;
    qianyiMsg_ = std::move(message);
  }
  std::optional<bool> getQianyiIsForce() const { return std::nullopt; }
  std::optional<std::string> getQianyiTipUpdateMsg() const { return qianyiMsg_; }
  std::optional<std::string> getQianyiForceUpdateMsg() const { return qianyiMsg_; }
  std::optional<std::string> getQianyiGetAwardMsg() const { return qianyiMsg_; }
  bool getIsRequestingQianyiAward() const { return false; }
  bool getQianyiMatch() const { return needShowAlert_ != 0; }
  // The privilege sign-in: shown by itself only while the flag is set; its data ({enableAward, ...};
  // none, null, until it arrives), resources and configuration come with the channel customizations.
  bool getNeedAutoShow() const { return needAutoShow_; }
  void setNeedAutoShow(bool need) { needAutoShow_ = need; }
  pf::Table getCustomizedSignData() const { return nullptr; }
  bool checkUpdate() { return false; }
  bool getIsLaunchFromCenter() const { return false; }
  static pf::Table getConfig() { return pf::Table::object(); }

  // Statistics of the migration notices.
  void stQianyiTipUpdateAlertShow(bool forced);
  void stQianyiForceUpdateAlertShow();

 private:
  bool didGetQianyi_ = true;
  bool didShowQianyi_ = false;
  int needShowAlert_ = 0;
  std::string qianyiMsg_;
  bool needAutoShow_ = false;
};

}  // namespace mj
