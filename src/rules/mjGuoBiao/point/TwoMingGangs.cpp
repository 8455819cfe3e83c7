/*
 * Gets the open kongs by taking the concealed ones from all kongs: 3 kongs with 1 concealed leave
 * 2 and match.
 */
#include "rules/mjGuoBiao/point/TwoMingGangs.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

TwoMingGangs::TwoMingGangs() : GuoBiaoPointDataBase(TWO_MINGGANGS, GuoBiaoHandFacts::kMingGangs2) {}

bool TwoMingGangs::matches(const GuoBiaoHandFacts& facts) const {
  return facts.gangs().size() - facts.anGangs().size() == 2;
}

}  // namespace mj
