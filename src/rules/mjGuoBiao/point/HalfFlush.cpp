/*
 * Walks the groups' tiles once, noting whether honours and suited tiles appear and whether the
 * suited ones keep to one suit.
 */
#include "rules/mjGuoBiao/point/HalfFlush.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

HalfFlush::HalfFlush() : GuoBiaoPointDataBase(HALF_FLUSH, GuoBiaoHandFacts::kGroups) {}

bool HalfFlush::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  bool honor = false, suited = false, oneSuit = true;
  int type = 0;
  R::forEachGroupCard(facts, [&](auto& card) {
    if (card.isHonorCard()) {
      honor = true;
    } else if (card.isOrdinalCard()) {
      // type means something only once suited is set, so the first suited tile cannot clear
      // oneSuit. Once cleared it stays so: bamboo, dots, bamboo ends false.
      if (suited && card.getType() != type) oneSuit = false;
      suited = true;
      type = card.getType();
    }
  });
  // A knitted straight holds all three suits.
  return !facts.hasKnittedStraight() && honor && suited && oneSuit;
}

}  // namespace mj
