/*
 * Gives the shared deal its national-standard tile set, suit exchange and hand analysis.
 */
#include "table/seat/mjGuoBiao/GuoBiaoDealCardManager.h"

#include "rules/mjGuoBiao/GuoBiaoMjHandData.h"

namespace mj {

CardTypeTransform GuoBiaoDealCardManager::randomCardTypeTransform() {
  // Draws of 1 and 3 build {2, 1}, then {2, 1, 3}, so suits 1 and 2 swap and 3 stays.
  std::vector<int> order = {1};
  order.insert(order.begin() + (random().next(1, 2) - 1), 2);
  order.insert(order.begin() + (random().next(1, 3) - 1), 3);
  return {{1, order[0]}, {2, order[1]}, {3, order[2]}};
}

CardIdMap GuoBiaoDealCardManager::getCardIdMap() const {
  CardIdMap map;
  for (int id = 1; id <= 34; ++id) map[id] = 4;
  return map;
}

MjHandDataExPtr GuoBiaoDealCardManager::newHandData(const CardDataArr& cards) const {
  return MjHandDataEx::create<GuoBiaoMjHandData>(cards);
}

}  // namespace mj
