/*
 * Takes the getIsQXBK flag of the hand data as the whole test.
 */
#include "rules/mjGuoBiao/point/GreaterHonorsAndKnittedCard.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

GreaterHonorsAndKnittedCard::GreaterHonorsAndKnittedCard()
    : GuoBiaoPointDataBase(GREATER_HONORS_AND_KNITTED_CARD, GuoBiaoHandFacts::kGreaterHonorsAndKnitted) {}

bool GreaterHonorsAndKnittedCard::matches(const GuoBiaoHandFacts& facts) const {
  // The tiles are not looked at again, so the flag has to be set before this is called.
  return facts.data().getIsQXBK();
}

}  // namespace mj
