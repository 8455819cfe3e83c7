/*
 * Matches when the facts list two concealed kes, so a hand with three or four fails this test.
 */
#include "rules/mjGuoBiao/point/TwoAnKes.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

TwoAnKes::TwoAnKes() : GuoBiaoPointDataBase(TWO_ANKES, GuoBiaoHandFacts::kAnKes2) {}

bool TwoAnKes::matches(const GuoBiaoHandFacts& facts) const {
  return facts.anKes().size() == 2;
}

}  // namespace mj
