/*
 * Finds three kes that share a number by tallying them per number.
 */
#include "app/models/seat/mjGuoBiao/logic/point/TripleKe.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

TripleKe::TripleKe() : GuoBiaoPointDataBase(TRIPLE_KE) {}

bool TripleKe::isMatch(const MjData& data) const {
  int perNumber[10] = {};
  for (const auto& ke : data.getAllKeCardData()) {
    // Honours are skipped before indexing, so ordinal numbers must stay within 0 to 9.
    if (ke->isOrdinalCard() && ++perNumber[ke->getNum()] == 3) return true;
  }
  return false;
}

}  // namespace mj
