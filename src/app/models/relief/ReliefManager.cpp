#include "app/models/relief/ReliefManager.h"

#include "app/utils/Log.h"

namespace mj {

void ReliefManager::updateReliefInfo(const pf::Table&) {
  print_manager("ReliefManager:updateReliefInfo");
}

void ReliefManager::clearLocalData() {
  print_manager("ReliefManager:clearLocalData");
}

}  // namespace mj
