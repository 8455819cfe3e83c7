/*
 * Matches exactly one concealed kong, so a hand with two of them does not match here.
 */
#include "rules/mjGuoBiao/reference/point/AnGang.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

AnGang::AnGang() : GuoBiaoPointDataBase(ANGANG) {}

bool AnGang::isMatch(const MjData& data) const {
  return data.getAllAnGangCardData().size() == 1;
}

}  // namespace mj::reference
