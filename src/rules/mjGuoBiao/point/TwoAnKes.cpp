#include "rules/mjGuoBiao/point/TwoAnKes.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

TwoAnKes::TwoAnKes() : GuoBiaoPointDataBase(TWO_ANKES) {}

bool TwoAnKes::isMatch(const MjData& data) const {
  return data.getAllAnKeCardData().size() == 2;
}

}  // namespace mj
