#pragma once
#include "app/models/base/ManagerBase.h"

namespace mj {

// Activities. Not built yet: the login's requests for the newcomer gift and the recruit card are
// only logged; there is no local data to clear.
class ActivityManager : public ManagerBase {
 public:
  virtual void requestNewbieGiftInfo(int uid);
  virtual void requestZhaoShangCardStatus();
  virtual void clearOldLocalData();
};

}  // namespace mj
