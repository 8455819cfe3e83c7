#include "services/models/task/TaskManager.h"

#include "services/utils/Log.h"

namespace mj {

void TaskManager::updateTaskInfo(const pf::Table&) {
  print_manager("TaskManager:updateTaskInfo");
}

bool TaskManager::getIsHasUnread() { return false; }

bool TaskManager::hasUndoneTask() { return false; }

}  // namespace mj
