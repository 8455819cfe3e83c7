/*
 * Matches when the hand data lists four concealed kes; which kes belong there is settled by that
 * list.
 */
#include "rules/mjGuoBiao/reference/point/FourAnKe.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

FourAnKe::FourAnKe() : GuoBiaoPointDataBase(FOUR_ANKES) {}

bool FourAnKe::isMatch(const MjData& data) const {
  return data.getAllAnKeCardData().size() == 4;
}

}  // namespace mj::reference
