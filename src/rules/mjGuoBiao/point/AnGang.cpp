/*
 * Matches on exactly one concealed kong.
 */
#include "rules/mjGuoBiao/point/AnGang.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

AnGang::AnGang() : GuoBiaoPointDataBase(ANGANG, GuoBiaoHandFacts::kAnGangs1) {}

bool AnGang::matches(const GuoBiaoHandFacts& facts) const {
  // The test is equality, not a minimum: a hand with two concealed kongs does not match here.
  return facts.anGangs().size() == 1;
}

}  // namespace mj
