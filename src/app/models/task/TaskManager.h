#pragma once
#include "app/models/base/ManagerBase.h"
#include "platform/base/Table.h"

namespace mj {

// Tasks. Not built yet: the task states of the system information are only logged.
class TaskManager : public ManagerBase {
 public:
  virtual void updateTaskInfo(const pf::Table& tasks);
};

}  // namespace mj
