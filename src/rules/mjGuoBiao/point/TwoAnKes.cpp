#include "rules/mjGuoBiao/point/TwoAnKes.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

TwoAnKes::TwoAnKes() : GuoBiaoPointDataBase(TWO_ANKES) {}

bool TwoAnKes::matches(const GuoBiaoHandFacts& facts) const {
  return facts.anKes().size() == 2;
}

}  // namespace mj
