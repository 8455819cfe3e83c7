/*
 * Writes one log line per call and does nothing else: no request goes out, no state changes and no
 * answer follows.
 */
#include "app/models/activity/ActivityManager.h"

#include "app/utils/Log.h"

namespace mj {

void ActivityManager::requestNewbieGiftInfo(int uid) {
  print_manager("ActivityManager:requestNewbieGiftInfo %d", uid);
}

void ActivityManager::requestZhaoShangCardStatus() {
  print_manager("ActivityManager:requestZhaoShangCardStatus");
}

void ActivityManager::clearOldLocalData() {
  print_manager("ActivityManager:clearOldLocalData");
}

}  // namespace mj
