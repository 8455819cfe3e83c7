/*
 * Takes the suit of the first group and requires every group to share it.
 */
#include "rules/mjGuoBiao/reference/point/FullFlush.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

FullFlush::FullFlush() : GuoBiaoPointDataBase(FULL_FLUSH) {}

bool FullFlush::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  const auto& groups = data.getAllPairData();
  // An empty hand or a first group without a card has no suit to compare with.
  if (groups.empty() || !groups[0]->getCardData()) return false;
  int type = groups[0]->getCardData()->getType();
  return R::everyGroup(data, [&](auto& g) {
    // The suited test is still needed, as the first group may itself be an honour.
    return g.getCardData() && g.getCardData()->isOrdinalCard() && g.getCardData()->getType() == type;
  });
}

}  // namespace mj::reference
