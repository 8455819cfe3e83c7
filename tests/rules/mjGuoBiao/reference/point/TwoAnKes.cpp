/*
 * Matches on the size of the concealed ke list alone; three concealed kes do not match here.
 */
#include "rules/mjGuoBiao/reference/point/TwoAnKes.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

TwoAnKes::TwoAnKes() : GuoBiaoPointDataBase(TWO_ANKES) {}

bool TwoAnKes::isMatch(const MjData& data) const {
  return data.getAllAnKeCardData().size() == 2;
}

}  // namespace mj::reference
