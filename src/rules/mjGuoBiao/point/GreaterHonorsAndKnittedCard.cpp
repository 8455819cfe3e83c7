#include "rules/mjGuoBiao/point/GreaterHonorsAndKnittedCard.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

GreaterHonorsAndKnittedCard::GreaterHonorsAndKnittedCard() : GuoBiaoPointDataBase(GREATER_HONORS_AND_KNITTED_CARD) {}

bool GreaterHonorsAndKnittedCard::matches(const GuoBiaoHandFacts& facts) const {
  return facts.data().getIsQXBK();
}

}  // namespace mj
