/*
 * Recognises nine gates by giving each number a quota of tiles and using it up tile by tile.
 */
#include "rules/mjGuoBiao/point/NineGate.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

NineGate::NineGate() : GuoBiaoPointDataBase(NINE_GATE) {}

bool NineGate::matches(const GuoBiaoHandFacts& facts) const {
  // The fourteen concealed tiles at the win, the winning tile included.
  const CardDataArr& tiles = facts.data().getHandCardDataArr();
  const auto& win = facts.data().getWinCardData();
  const bool addWin = tiles.size() == 13 && win;
  if (tiles.size() + (addWin ? 1 : 0) < 14 || !win || !win->isOrdinalCard()) return false;
  int allowed[10] = {0, 3, 1, 1, 1, 1, 1, 1, 1, 3};
  // The winning tile raises its own quota: a win on 5 allows two 5s. The quotas then total 14, so
  // fourteen tiles that all fit match the pattern exactly.
  ++allowed[win->getNum()];
  auto fits = [&](const CardData& tile) { return tile.getType() == win->getType() && --allowed[tile.getNum()] >= 0; };
  for (const auto& tile : tiles) {
    if (!fits(*tile)) return false;
  }
  return !addWin || fits(*win);
}

}  // namespace mj
