#include "services/models/vip/VipManager.h"

#include "services/utils/Log.h"

namespace mj {

pf::Table VipManager::changeVipInfo(int, int) {
  return nullptr;
}

void VipManager::clearOldLocalData() {
  print_manager("VipManager:clearOldLocalData");
}

}  // namespace mj
