#pragma once
#include "launch/LaunchManagerBase.h"
#include "platform/base/Table.h"

namespace mj::launch {

// The resource hot update as the start-up sees it. This form answers every version answer with "no
// update": nothing to fetch, no hot-update scene. The hot update itself replaces it; each operation
// is virtual so that another form (or a test) can give other answers.
class RegengLaunchManager : public LaunchManagerBase {
 public:
  virtual void setCheckStatus(int status) { checkStatus_ = status; }
  virtual void didGetData(int code, const pf::Table& params) { (void)code, (void)params; }
  virtual bool hasRegeng() const { return false; }
  // Fetches the file list; nothing unless the hot update is still in its first state.
  virtual void start() {}
  // A hot update is due and its file list is not complete yet.
  virtual bool isWaitDownloadFlist() const { return false; }
  virtual bool isNeedShowRegeng() const { return false; }
  // On: downloads still running go on without a launcher scene.
  virtual void setBackDownLoad(bool back) { backDownLoad_ = back; }

  int getCheckStatus() const { return checkStatus_; }
  bool getIsBackDownLoad() const { return backDownLoad_; }

 private:
  int checkStatus_ = 0;
  bool backDownLoad_ = false;
};

}  // namespace mj::launch
