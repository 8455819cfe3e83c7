/*
 * Recognises the lesser honours and knitted tiles hand from one MjData flag, so the tile analysis
 * must be finished before isMatch runs.
 */
#include "rules/mjGuoBiao/reference/point/LesserHonorsAndKnittedCard.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

LesserHonorsAndKnittedCard::LesserHonorsAndKnittedCard() : GuoBiaoPointDataBase(LESSER_HONORS_AND_KNITTED_CARD) {}

bool LesserHonorsAndKnittedCard::isMatch(const MjData& data) const {
  return data.getIsQBK();
}

}  // namespace mj::reference
