#include "rules/mjGuoBiao/point/LesserHonorsAndKnittedCard.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

LesserHonorsAndKnittedCard::LesserHonorsAndKnittedCard() : GuoBiaoPointDataBase(LESSER_HONORS_AND_KNITTED_CARD) {}

bool LesserHonorsAndKnittedCard::matches(const GuoBiaoHandFacts& facts) const {
  return facts.data().getIsQBK();
}

}  // namespace mj
