#include "launch/models/update/UpdateManager.h"

namespace mj::launch {

// Nothing is ever due here, so the check stays where it was; only the answer is noted.
void UpdateManager::didGetData(int code, const pf::Table& params) {
  (void)code, (void)params;
  hasAnswer_ = true;
}

}  // namespace mj::launch
