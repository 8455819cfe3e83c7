#pragma once
#include "app/models/base/ManagerBase.h"
#include "platform/base/Table.h"

namespace mj {

// The daily sign-in. Not built yet: the sign-in state of the system information is only logged.
class SignManager : public ManagerBase {
 public:
  virtual void updateSignInfo(const pf::Table& info);
  virtual bool getTodayIsSigned() { return false; }
  virtual int getTodaySignDay() { return 0; }
  // The seven-day red-envelope sign-in stands on its last day.
  virtual bool isSevenDayHongBaoSignLastDay() { return false; }
};

}  // namespace mj
