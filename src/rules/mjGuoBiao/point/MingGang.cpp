#include "rules/mjGuoBiao/point/MingGang.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

MingGang::MingGang() : GuoBiaoPointDataBase(MINGGANG) {}

bool MingGang::isMatch(const MjData& data) const {
  return data.getAllGangCardData().size() - data.getAllAnGangCardData().size() == 1;
}

}  // namespace mj
