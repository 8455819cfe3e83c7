/*
 * Counts suited kes per number and matches as soon as one number reaches three.
 */
#include "rules/mjGuoBiao/reference/point/TripleKe.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

TripleKe::TripleKe() : GuoBiaoPointDataBase(TRIPLE_KE) {}

bool TripleKe::isMatch(const MjData& data) const {
  int perNumber[10] = {};
  for (const auto& ke : data.getAllKeCardData()) {
    // Honours are skipped before the increment, so their numbers never mix with suited ones.
    if (ke->isOrdinalCard() && ++perNumber[ke->getNum()] == 3) return true;
  }
  return false;
}

}  // namespace mj::reference
