/*
 * Counts open kongs by subtracting concealed ones from the total.
 */
#include "rules/mjGuoBiao/reference/point/MingGang.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

MingGang::MingGang() : GuoBiaoPointDataBase(MINGGANG) {}

bool MingGang::isMatch(const MjData& data) const {
  // Two kongs with one concealed give 2 - 1 = 1, a match.
  return data.getAllGangCardData().size() - data.getAllAnGangCardData().size() == 1;
}

}  // namespace mj::reference
