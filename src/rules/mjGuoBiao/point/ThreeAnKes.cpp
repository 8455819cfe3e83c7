/*
 * Matches on the number of concealed kes in the facts; a hand with four of them fails the equality
 * test.
 */
#include "rules/mjGuoBiao/point/ThreeAnKes.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

ThreeAnKes::ThreeAnKes() : GuoBiaoPointDataBase(THREE_ANKES, GuoBiaoHandFacts::kAnKes3) {}

bool ThreeAnKes::matches(const GuoBiaoHandFacts& facts) const {
  return facts.anKes().size() == 3;
}

}  // namespace mj
