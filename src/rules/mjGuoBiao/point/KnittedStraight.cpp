#include "rules/mjGuoBiao/point/KnittedStraight.h"

#include <algorithm>
#include <vector>

#include "rules/mahjongLogic/MjKnittedStraight.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"

namespace mj {

KnittedStraight::KnittedStraight() : GuoBiaoPointDataBase(KNITTED_STRAIGHT) {}

bool KnittedStraight::matches(const GuoBiaoHandFacts& facts) const {
  if (facts.hasKnittedStraight()) return true;
  if (!facts.data().getIsQBK()) return false;
  // Honours and knitted tiles holding all nine knitted tiles; a claimed winning
  // tile is not among the tiles as held.
  std::vector<int> ids;
  for (const auto& card : facts.data().getHandCardDataArr()) ids.push_back(card->getId());
  if (ids.size() == 13 && facts.data().getWinCardData()) ids.push_back(facts.data().getWinCardData()->getId());
  std::sort(ids.begin(), ids.end());
  return MjKnittedStraight::holdsOne(ids);
}

}  // namespace mj
