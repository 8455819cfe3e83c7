/*
 * Passes on the QXBK flag from the hand data; no tile is examined here, so the match depends
 * wholly on that flag.
 */
#include "rules/mjGuoBiao/reference/point/GreaterHonorsAndKnittedCard.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

GreaterHonorsAndKnittedCard::GreaterHonorsAndKnittedCard() : GuoBiaoPointDataBase(GREATER_HONORS_AND_KNITTED_CARD) {}

bool GreaterHonorsAndKnittedCard::isMatch(const MjData& data) const {
  return data.getIsQXBK();
}

}  // namespace mj::reference
