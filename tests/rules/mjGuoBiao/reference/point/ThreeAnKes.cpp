/*
 * Matches on the size of the concealed ke list alone, so a fourth concealed ke makes it fail.
 */
#include "rules/mjGuoBiao/reference/point/ThreeAnKes.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

ThreeAnKes::ThreeAnKes() : GuoBiaoPointDataBase(THREE_ANKES) {}

bool ThreeAnKes::isMatch(const MjData& data) const {
  return data.getAllAnKeCardData().size() == 3;
}

}  // namespace mj::reference
