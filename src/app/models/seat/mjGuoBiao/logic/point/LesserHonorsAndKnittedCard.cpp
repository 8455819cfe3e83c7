/*
 * Reports the QBK flag held by MjData, separate from the QXBK flag; it must be set before this
 * check runs.
 */
#include "app/models/seat/mjGuoBiao/logic/point/LesserHonorsAndKnittedCard.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

LesserHonorsAndKnittedCard::LesserHonorsAndKnittedCard() : GuoBiaoPointDataBase(LESSER_HONORS_AND_KNITTED_CARD) {}

bool LesserHonorsAndKnittedCard::isMatch(const MjData& data) const {
  return data.getIsQBK();
}

}  // namespace mj
