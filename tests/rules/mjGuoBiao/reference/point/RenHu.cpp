/*
 * Returns the flag held by MjData; turn order and melds are not rechecked here.
 */
#include "rules/mjGuoBiao/reference/point/RenHu.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

RenHu::RenHu() : GuoBiaoPointDataBase(REN_HU) {}

bool RenHu::isMatch(const MjData& data) const {
  return data.getIsRenHu();
}

}  // namespace mj::reference
