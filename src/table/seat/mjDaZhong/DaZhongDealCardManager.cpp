/*
 * Tries the developer's model first and otherwise leaves the choice, dealId included, to the
 * national-standard deal.
 */
#include "table/seat/mjDaZhong/DaZhongDealCardManager.h"

namespace mj {

DealCardModelDataPtr DaZhongDealCardManager::randomDealCardModel(std::optional<int> dealId) {
  if (auto model = debugModelOverride(kDebugModelIdKey)) return model;
  return GuoBiaoDealCardManager::randomDealCardModel(dealId);
}

}  // namespace mj
