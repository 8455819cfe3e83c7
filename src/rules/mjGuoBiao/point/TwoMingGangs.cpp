#include "rules/mjGuoBiao/point/TwoMingGangs.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

TwoMingGangs::TwoMingGangs() : GuoBiaoPointDataBase(TWO_MINGGANGS) {}

bool TwoMingGangs::matches(const GuoBiaoHandFacts& facts) const {
  return facts.gangs().size() - facts.anGangs().size() == 2;
}

}  // namespace mj
