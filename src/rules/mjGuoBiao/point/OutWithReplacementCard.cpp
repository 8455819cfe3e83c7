#include "rules/mjGuoBiao/point/OutWithReplacementCard.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

OutWithReplacementCard::OutWithReplacementCard() : GuoBiaoPointDataBase(OUT_WITH_REPLACEMENT_CARD) {}

bool OutWithReplacementCard::matches(const GuoBiaoHandFacts& facts) const {
  return facts.data().getIsGangWin();
}

}  // namespace mj
