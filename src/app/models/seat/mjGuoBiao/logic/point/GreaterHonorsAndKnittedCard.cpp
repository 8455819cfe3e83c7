/*
 * Reports the QXBK flag held by MjData; no tiles are examined, so the flag must be set before this
 * check runs.
 */
#include "app/models/seat/mjGuoBiao/logic/point/GreaterHonorsAndKnittedCard.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

GreaterHonorsAndKnittedCard::GreaterHonorsAndKnittedCard() : GuoBiaoPointDataBase(GREATER_HONORS_AND_KNITTED_CARD) {}

bool GreaterHonorsAndKnittedCard::isMatch(const MjData& data) const {
  return data.getIsQXBK();
}

}  // namespace mj
