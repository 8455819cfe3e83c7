/*
 * Recognises a hand of lesser honours and knitted tiles from the QBK flag on the hand data, the
 * same flag that KnittedStraight tests before it looks at tiles.
 */
#include "rules/mjGuoBiao/point/LesserHonorsAndKnittedCard.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

LesserHonorsAndKnittedCard::LesserHonorsAndKnittedCard()
    : GuoBiaoPointDataBase(LESSER_HONORS_AND_KNITTED_CARD, GuoBiaoHandFacts::kLesserHonorsAndKnitted) {}

bool LesserHonorsAndKnittedCard::matches(const GuoBiaoHandFacts& facts) const {
  return facts.data().getIsQBK();
}

}  // namespace mj
