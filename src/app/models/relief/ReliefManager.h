#pragma once
#include "app/models/base/ManagerBase.h"
#include "platform/base/Table.h"

namespace mj {

// Relief gold. Not built yet: the relief state of the system information is only logged; there is
// no local data to clear.
class ReliefManager : public ManagerBase {
 public:
  virtual void updateReliefInfo(const pf::Table& info);
  virtual void clearLocalData();
};

}  // namespace mj
