/*
 * Supplies the Sichuan choices of deal model, suit order, tile set and hand analysis to the
 * general deal.
 */
#include "table/seat/mjSiChuan/SiChuanDealCardManager.h"

#include "rules/mahjongLogic/MjCardId.h"
#include "rules/mjSiChuan/SiChuanMjHandData.h"

namespace mj {

DealCardModelDataPtr SiChuanDealCardManager::randomDealCardModel(std::optional<int> dealId) {
  if (auto forced = debugModelOverride(kDebugModelIdKey)) return forced;
  return DealCardManager::randomDealCardModel(dealId);
}

// Each suit is inserted at a random place in the growing list, so the upper bounds 2 and 3 must
// match its size plus one. Draws of 1 and then 3 give 2, 1, 3.
CardTypeTransform SiChuanDealCardManager::randomCardTypeTransform() {
  std::vector<int> order = {1};
  order.insert(order.begin() + (random().next(1, 2) - 1), 2);
  order.insert(order.begin() + (random().next(1, 3) - 1), 3);
  return {{1, order[0]}, {2, order[1]}, {3, order[2]}};
}

CardIdMap SiChuanDealCardManager::getCardIdMap() const {
  CardIdMap map;
  // The loop relies on the suit ids being contiguous; 27 kinds times 4 copies make the 108 tiles.
  for (int id = WAN_1; id <= TONG_9; ++id) map[id] = 4;
  return map;
}

MjHandDataExPtr SiChuanDealCardManager::newHandData(const CardDataArr& cards) const {
  return SiChuanMjHandData::createWithLack(cards, kZiType);
}

}  // namespace mj
