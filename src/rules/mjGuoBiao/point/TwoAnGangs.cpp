#include "rules/mjGuoBiao/point/TwoAnGangs.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

TwoAnGangs::TwoAnGangs() : GuoBiaoPointDataBase(TWO_ANGANGS) {}

bool TwoAnGangs::matches(const GuoBiaoHandFacts& facts) const {
  return facts.anGangs().size() == 2;
}

}  // namespace mj
