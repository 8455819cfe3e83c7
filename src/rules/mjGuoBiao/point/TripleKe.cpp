/*
 * Tallies the suited kes by number and matches once a number comes up three times.
 */
#include "rules/mjGuoBiao/point/TripleKe.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

TripleKe::TripleKe() : GuoBiaoPointDataBase(TRIPLE_KE, GuoBiaoHandFacts::kKes3) {}

bool TripleKe::matches(const GuoBiaoHandFacts& facts) const {
  int perNumber[10] = {};
  for (const auto& ke : facts.kes()) {
    // The suit test runs first, so an honour's number is not counted.
    if (ke.isOrdinalCard() && ++perNumber[ke.getNum()] == 3) return true;
  }
  return false;
}

}  // namespace mj
