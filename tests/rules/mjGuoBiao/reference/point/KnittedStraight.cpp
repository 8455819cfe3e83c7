#include "rules/mjGuoBiao/reference/point/KnittedStraight.h"

#include <algorithm>
#include <vector>

#include "rules/mahjongLogic/MjKnittedStraight.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"

namespace mj::reference {

KnittedStraight::KnittedStraight() : GuoBiaoPointDataBase(KNITTED_STRAIGHT) {}

bool KnittedStraight::isMatch(const MjData& data) const {
  if (data.getKnittedStraight()) return true;
  if (!data.getIsQBK()) return false;
  // Honours and knitted tiles holding all nine knitted tiles; a claimed winning
  // tile is not among the tiles as held.
  std::vector<int> ids;
  for (const auto& card : data.getHandCardDataArr()) ids.push_back(card->getId());
  if (ids.size() == 13 && data.getWinCardData()) ids.push_back(data.getWinCardData()->getId());
  std::sort(ids.begin(), ids.end());
  return MjKnittedStraight::holdsOne(ids);
}

}  // namespace mj::reference
