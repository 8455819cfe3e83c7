/*
 * Supplies the two-player deal's model and tile counts.
 */
#include "table/seat/mjErRen/ErRenDealCardManager.h"

namespace mj {

DealCardModelDataPtr ErRenDealCardManager::randomDealCardModel(std::optional<int> dealId) {
  if (auto model = debugModelOverride(kDebugModelIdKey)) return model;
  return GuoBiaoDealCardManager::randomDealCardModel(dealId);
}

// Maps tile id to copies: nine characters and seven honours, four of each, make 16 kinds and 64
// tiles.
CardIdMap ErRenDealCardManager::getCardIdMap() const {
  CardIdMap map;
  for (int id = 1; id <= 9; ++id) map[id] = 4;
  for (int id = 28; id <= 34; ++id) map[id] = 4;
  return map;
}

}  // namespace mj
