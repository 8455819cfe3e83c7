/*
 * Both VIP operations do no work here: one answers with a null table, the other only logs its
 * call.
 */
#include "app/models/vip/VipManager.h"

#include "app/utils/Log.h"

namespace mj {

pf::Table VipManager::changeVipInfo(int, int) {
  return nullptr;
}

void VipManager::clearOldLocalData() {
  print_manager("VipManager:clearOldLocalData");
}

}  // namespace mj
