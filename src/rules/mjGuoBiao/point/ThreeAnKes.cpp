#include "rules/mjGuoBiao/point/ThreeAnKes.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

ThreeAnKes::ThreeAnKes() : GuoBiaoPointDataBase(THREE_ANKES) {}

bool ThreeAnKes::isMatch(const MjData& data) const {
  return data.getAllAnKeCardData().size() == 3;
}

}  // namespace mj
