#include "launch/models/update/UpdateManager.h"

namespace mj::launch {

void UpdateManager::didGetData(int code, const pf::Table& params) {
  (void)params;
  hasAnswer_ = true;
  checkStatus_ = code == 200 ? CheckUpdateResult::NO_UPDATE : CheckUpdateResult::NONE;
}

}  // namespace mj::launch
