#include "app/models/seat/mjGuoBiao/logic/point/SingleWait.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

SingleWait::SingleWait() : GuoBiaoPointDataBase(SINGLE_WAIT) {}

bool SingleWait::isMatch(const MjData& data) const {
  const auto& win = data.getWinCardData();
  const auto& pair = data.getJiangCardData();
  if (!win || !pair || win->getId() != pair->getId()) return false;
  for (const auto& group : data.getAllPairData()) {
    if (group->getAction() != MjPairType::kJiang && group->containCardId(win->getId())) return false;
  }
  return true;
}

}  // namespace mj
