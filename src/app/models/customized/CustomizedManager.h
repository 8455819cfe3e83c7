#pragma once
#include "app/models/base/ManagerBase.h"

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
  // Statistics of the migration notices.
  void stQianyiTipUpdateAlertShow(bool forced);
  void stQianyiForceUpdateAlertShow();
};

}  // namespace mj
