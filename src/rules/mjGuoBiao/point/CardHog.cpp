/*
 * Passes on the answer the hand facts already hold.
 */
#include "rules/mjGuoBiao/point/CardHog.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

CardHog::CardHog() : GuoBiaoPointDataBase(CARD_HOG) {}

// Tells only whether such a tile exists, not how many there are.
bool CardHog::matches(const GuoBiaoHandFacts& facts) const { return facts.hasFourOutsideKongs(); }

}  // namespace mj
