/*
 * Recognises exactly one kong that is not concealed, found by subtraction.
 */
#include "rules/mjGuoBiao/point/MingGang.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

MingGang::MingGang() : GuoBiaoPointDataBase(MINGGANG, GuoBiaoHandFacts::kMingGangs1) {}

bool MingGang::matches(const GuoBiaoHandFacts& facts) const {
  // With three kongs of which two are concealed, 3 - 2 = 1 matches; two open kongs do not.
  return facts.gangs().size() - facts.anGangs().size() == 1;
}

}  // namespace mj
