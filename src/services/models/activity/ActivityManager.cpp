#include "services/models/activity/ActivityManager.h"

#include "services/utils/Log.h"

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

void ActivityManager::didShowActivityAlert() {}

bool ActivityManager::getIsHasUnread() { return false; }

pf::Table ActivityManager::getAllActivityData() { return pf::Table::array(); }

void ActivityManager::requestActivityList(int uid) {
  print_manager("ActivityManager:requestActivityList %d", uid);
}

}  // namespace mj
