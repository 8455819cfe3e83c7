#include "rules/mjGuoBiao/point/AnGang.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

AnGang::AnGang() : GuoBiaoPointDataBase(ANGANG) {}

bool AnGang::isMatch(const MjData& data) const {
  return data.getAllAnGangCardData().size() == 1;
}

}  // namespace mj
