#include "services/models/relief/ReliefManager.h"

#include "services/utils/Log.h"

namespace mj {

void ReliefManager::updateReliefInfo(const pf::Table&) {
  print_manager("ReliefManager:updateReliefInfo");
}

void ReliefManager::clearLocalData() {
  print_manager("ReliefManager:clearLocalData");
}

namespace {

bool hasAwardLeft(const std::shared_ptr<ReliefData>& relief) {
  return relief && relief->getMaxAwardTimes() > 0 && relief->getDidAwardTimes() < relief->getMaxAwardTimes();
}

}  // namespace

bool ReliefManager::checkNetRelief() { return hasAwardLeft(getNetReliefData()); }

bool ReliefManager::checkSingleRelief() { return hasAwardLeft(getSingleReliefData()); }

}  // namespace mj
