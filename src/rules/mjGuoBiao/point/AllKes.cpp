#include "rules/mjGuoBiao/point/AllKes.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

AllKes::AllKes() : GuoBiaoPointDataBase(ALL_KES) {}

bool AllKes::isMatch(const MjData& data) const {
  return data.getAllKeCardData().size() == 4;
}

}  // namespace mj
