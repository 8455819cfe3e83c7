#include "app/models/bag/BagManager.h"

#include "app/utils/Log.h"

namespace mj {

void BagManager::requestItemConfig(int uid) {
  print_manager("BagManager:requestItemConfig %d", uid);
}

void BagManager::requestBagInfo(int uid) {
  print_manager("BagManager:requestBagInfo %d", uid);
}

void BagManager::requestEquipInfo(int uid) {
  print_manager("BagManager:requestEquipInfo %d", uid);
}

void BagManager::clearOldLocalData() {
  print_manager("BagManager:clearOldLocalData");
}

}  // namespace mj
