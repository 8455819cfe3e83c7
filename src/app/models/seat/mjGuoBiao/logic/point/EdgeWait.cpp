#include "app/models/seat/mjGuoBiao/logic/point/EdgeWait.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

EdgeWait::EdgeWait() : GuoBiaoPointDataBase(EDGE_WAIT) {}

bool EdgeWait::isMatch(const MjData& data) const {
  const auto& win = data.getWinCardData();
  if (!win || !win->isOrdinalCard() || (win->getNum() != 3 && win->getNum() != 7) ||
      data.getAllShunziCardData().empty()) {
    return false;
  }
  // The edge chow 1-2-3 or 7-8-9 holds the tile at its inner end; the rival 3-4-5 or 5-6-7 would
  // have the same tile as a plain side wait.
  int edge = win->getNum() == 7 ? win->getId() + 1 : win->getId() - 1;
  int rival = win->getNum() == 7 ? win->getId() - 1 : win->getId() + 1;
  bool match = false;
  for (const auto& group : data.getAllPairData()) {
    if (group->getAction() != MjPairType::kShunzi) continue;
    int middle = group->getCardData()->getId();
    if (middle == rival) return false;
    if (middle == edge) match = true;
  }
  return match;
}

}  // namespace mj
