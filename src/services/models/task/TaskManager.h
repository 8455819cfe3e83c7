#pragma once
#include "services/models/base/ManagerBase.h"
#include "platform/base/Table.h"

namespace mj {

// Tasks. Not built yet: the task states of the system information are only logged.
class TaskManager : public ManagerBase {
 public:
  virtual void updateTaskInfo(const pf::Table& tasks);
  // Task rewards are waiting to be collected.
  virtual bool getIsHasUnread();
  // The red point's number; none until the tasks are built.
  virtual int getUnreadNum() { return 0; }
  // Some task of the day is not finished.
  virtual bool hasUndoneTask();
};

}  // namespace mj
