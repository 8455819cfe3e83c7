/*
 * Accepts a hand with four kongs, concealed or open alike.
 */
#include "rules/mjGuoBiao/point/FourGangs.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

FourGangs::FourGangs() : GuoBiaoPointDataBase(FOUR_GANGS, GuoBiaoHandFacts::kGangs4) {}

bool FourGangs::matches(const GuoBiaoHandFacts& facts) const {
  // Two concealed and two open kongs make 4 and pass, since the kinds are counted together.
  return facts.gangs().size() == 4;
}

}  // namespace mj
