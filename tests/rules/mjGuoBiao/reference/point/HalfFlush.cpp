/*
 * Scans every group card once, noting honours and suited tiles and whether a second suit turns up.
 */
#include "rules/mjGuoBiao/reference/point/HalfFlush.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

HalfFlush::HalfFlush() : GuoBiaoPointDataBase(HALF_FLUSH) {}

bool HalfFlush::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  bool honor = false, suited = false, oneSuit = true;
  int type = 0;
  R::forEachGroupCard(data, [&](auto& card) {
    if (card.isHonorCard()) {
      honor = true;
    } else if (card.isOrdinalCard()) {
      // The suited flag shows that type holds a real suit, so the first suited tile is not
      // compared with the initial 0. Once false, oneSuit stays false.
      if (suited && card.getType() != type) oneSuit = false;
      suited = true;
      type = card.getType();
    }
  });
  // A knitted straight holds all three suits.
  return !data.getKnittedStraight() && honor && suited && oneSuit;
}

}  // namespace mj::reference
