/*
 * Logs that task information arrived; the table is not read and no task is stored.
 */
#include "app/models/task/TaskManager.h"

#include "app/utils/Log.h"

namespace mj {

void TaskManager::updateTaskInfo(const pf::Table&) {
  print_manager("TaskManager:updateTaskInfo");
}

bool TaskManager::getIsHasUnread() { return false; }

bool TaskManager::hasUndoneTask() { return false; }

}  // namespace mj
