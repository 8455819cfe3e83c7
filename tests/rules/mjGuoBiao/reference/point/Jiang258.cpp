/*
 * Matches on the pair alone, whatever the other groups are.
 */
#include "rules/mjGuoBiao/reference/point/Jiang258.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

// The base gets kPointIdCount here, where the other patterns pass an id of their own.
Jiang258::Jiang258() : GuoBiaoPointDataBase(kPointIdCount) {}

bool Jiang258::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  return R::pairIs(data, [](auto& c) {
    return c.isOrdinalCard() && (c.getNum() == 2 || c.getNum() == 5 || c.getNum() == 8);
  });
}

}  // namespace mj::reference
