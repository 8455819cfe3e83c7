#include "services/models/hongbao/HongBaoManager.h"

#include "services/utils/Log.h"

namespace mj {

void HongBaoManager::setEnable(bool enable) {
  print_manager("HongBaoManager:setEnable %s", enable ? "true" : "false");
  enable_ = enable;
}

}  // namespace mj

namespace mj {

void HongBaoManager::requestGetHongBaoInfo() { print_manager("HongBaoManager:requestGetHongBaoInfo"); }

}  // namespace mj
