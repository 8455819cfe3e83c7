/*
 * Accepts four kes that are all honour tiles, leaving the pair unread.
 */
#include "rules/mjGuoBiao/point/FourHonorsKes.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

FourHonorsKes::FourHonorsKes() : GuoBiaoPointDataBase(FOUR_HONORS_KES, GuoBiaoHandFacts::kKes4) {}

bool FourHonorsKes::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  const auto& kes = facts.kes();
  // Three wind kes and a dragon ke count 4. Four wind kes do too, so a BigFourWinds hand also
  // matches here.
  return kes.size() == 4 && R::countIf(kes, [](auto& c) { return c.isHonorCard(); }) == 4;
}

}  // namespace mj
