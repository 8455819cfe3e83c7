/*
 * Matches 1112345678999 in one suit plus one more tile of that suit.
 */
#include "app/models/seat/mjGuoBiao/logic/point/NineGate.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

NineGate::NineGate() : GuoBiaoPointDataBase(NINE_GATE) {}

bool NineGate::isMatch(const MjData& data) const {
  // The fourteen concealed tiles at the win, the winning tile included.
  CardDataArr tiles = data.getHandCardDataArr();
  const auto& win = data.getWinCardData();
  if (tiles.size() == 13 && win) tiles.push_back(win);
  if (tiles.size() < 14 || !win || !win->isOrdinalCard()) return false;
  int allowed[10] = {0, 3, 1, 1, 1, 1, 1, 1, 1, 3};
  // The quotas then total 13 + 1 = 14, so fourteen tiles that never push one below zero must fill
  // them exactly.
  ++allowed[win->getNum()];
  for (const auto& tile : tiles) {
    if (tile->getType() != win->getType() || --allowed[tile->getNum()] < 0) return false;
  }
  return true;
}

}  // namespace mj
