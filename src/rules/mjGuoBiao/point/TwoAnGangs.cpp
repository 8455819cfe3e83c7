/*
 * Matches on the facts' list of concealed kongs alone; open kongs do not count, and three
 * concealed ones fail.
 */
#include "rules/mjGuoBiao/point/TwoAnGangs.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

TwoAnGangs::TwoAnGangs() : GuoBiaoPointDataBase(TWO_ANGANGS, GuoBiaoHandFacts::kAnGangs2) {}

bool TwoAnGangs::matches(const GuoBiaoHandFacts& facts) const {
  return facts.anGangs().size() == 2;
}

}  // namespace mj
