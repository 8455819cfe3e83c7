#pragma once
#include "launch/LaunchManagerBase.h"
#include "launch/configs/LaunchConfig.h"
#include "platform/base/Table.h"

namespace mj::launch {

// The whole-app update as the start-up sees it. This form answers every version answer with "no
// update" and offers no update scene; the download and its dialogs replace it. Each operation is
// virtual so that another form (or a test) can give other answers.
class UpdateManager : public LaunchManagerBase {
 public:
  virtual void setUpdateCheckType(int type) { checkType_ = type; }
  virtual void setCheckStatus(int status) { checkStatus_ = status; }
  // Takes a version answer: code and its parameters.
  virtual void didGetData(int code, const pf::Table& params);
  virtual bool hasUpdate() const { return false; }
  virtual bool isNeedShowUpdateAtLaunch() const { return false; }
  // An answer has been taken since the launch.
  virtual bool hasAnswer() const { return hasAnswer_; }
  // The in-app version check, automatic or asked for by the player.
  virtual void requestVersion(bool automatic) { (void)automatic; }

  int getUpdateCheckType() const { return checkType_; }
  int getCheckStatus() const { return checkStatus_; }

 private:
  int checkType_ = CheckUpdateType::AUTO;
  int checkStatus_ = CheckUpdateResult::NONE;
  bool hasAnswer_ = false;
};

}  // namespace mj::launch
