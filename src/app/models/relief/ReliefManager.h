#pragma once
#include <memory>

#include "app/models/base/ManagerBase.h"
#include "app/models/relief/ReliefData.h"
#include "platform/base/Table.h"

namespace mj {

// Relief gold. Not built yet: the relief state of the system information is only logged; there is
// no local data to clear, and no relief is offered.
class ReliefManager : public ManagerBase {
 public:
  virtual void updateReliefInfo(const pf::Table& info);
  virtual void clearLocalData();
  // The relief offered in single play and online; none while nothing is offered.
  virtual std::shared_ptr<ReliefData> getSingleReliefData() { return nullptr; }
  virtual std::shared_ptr<ReliefData> getNetReliefData() { return nullptr; }
};

}  // namespace mj
