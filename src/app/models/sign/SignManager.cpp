/*
 * Logs that sign-in information arrived; the table itself is not read.
 */
#include "app/models/sign/SignManager.h"

#include "app/utils/Log.h"

namespace mj {

void SignManager::updateSignInfo(const pf::Table&) {
  print_manager("SignManager:updateSignInfo");
}

}  // namespace mj
