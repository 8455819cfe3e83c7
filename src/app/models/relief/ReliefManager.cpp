/*
 * Logs the relief calls and works out whether online relief is left to claim.
 */
#include "app/models/relief/ReliefManager.h"

#include "app/utils/Log.h"

namespace mj {

void ReliefManager::updateReliefInfo(const pf::Table&) {
  print_manager("ReliefManager:updateReliefInfo");
}

void ReliefManager::clearLocalData() {
  print_manager("ReliefManager:clearLocalData");
}

bool ReliefManager::checkNetRelief() {
  const auto relief = getNetReliefData();
  // With a maximum of 3, two awards taken give true and three give false.
  return relief && relief->getMaxAwardTimes() > 0 && relief->getDidAwardTimes() < relief->getMaxAwardTimes();
}

}  // namespace mj
