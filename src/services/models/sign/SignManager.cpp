#include "services/models/sign/SignManager.h"

#include "services/utils/Log.h"

namespace mj {

void SignManager::updateSignInfo(const pf::Table&) {
  print_manager("SignManager:updateSignInfo");
}

}  // namespace mj
