/*
 * Matches on the win record's self-draw flag alone, so the shape of the hand and its groups play
 * no part.
 */
#include "rules/mjGuoBiao/point/SelfDraw.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

SelfDraw::SelfDraw() : GuoBiaoPointDataBase(SELF_DRAW, GuoBiaoHandFacts::kSelfDraw) {}

bool SelfDraw::matches(const GuoBiaoHandFacts& facts) const {
  return facts.data().getIsSelfDraw();
}

}  // namespace mj
