#include "rules/mjGuoBiao/point/FourAnKe.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

FourAnKe::FourAnKe() : GuoBiaoPointDataBase(FOUR_ANKES) {}

bool FourAnKe::isMatch(const MjData& data) const {
  return data.getAllAnKeCardData().size() == 4;
}

}  // namespace mj
