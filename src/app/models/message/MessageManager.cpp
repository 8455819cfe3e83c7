/*
 * Reports 0 as the last system message time and only logs the other two calls, ignoring the counts
 * passed in.
 */
#include "app/models/message/MessageManager.h"

#include "app/utils/Log.h"

namespace mj {

long long MessageManager::getSysLastTime() {
  return 0;
}

void MessageManager::updateMessageNumInfo(const pf::Table&) {
  print_manager("MessageManager:updateMessageNumInfo");
}

void MessageManager::clearOldLocalData() {
  print_manager("MessageManager:clearOldLocalData");
}

}  // namespace mj
