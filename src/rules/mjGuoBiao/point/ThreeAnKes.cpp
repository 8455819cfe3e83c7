#include "rules/mjGuoBiao/point/ThreeAnKes.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

ThreeAnKes::ThreeAnKes() : GuoBiaoPointDataBase(THREE_ANKES) {}

bool ThreeAnKes::matches(const GuoBiaoHandFacts& facts) const {
  return facts.anKes().size() == 3;
}

}  // namespace mj
