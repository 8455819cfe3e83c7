#include "app/models/seat/mjGuoBiao/logic/point/ClosedWait.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

ClosedWait::ClosedWait() : GuoBiaoPointDataBase(CLOSED_WAIT) {}

bool ClosedWait::isMatch(const MjData& data) const {
  const auto& win = data.getWinCardData();
  if (!win || !win->isOrdinalCard() || data.getAllShunziCardData().empty()) return false;
  bool match = false;
  for (const auto& group : data.getAllPairData()) {
    if (group->getAction() != MjPairType::kShunzi) continue;
    int middle = group->getCardData()->getId();
    if (middle == win->getId() - 1 || middle == win->getId() + 1) return false;
    if (middle == win->getId()) match = true;
  }
  return match;
}

}  // namespace mj
