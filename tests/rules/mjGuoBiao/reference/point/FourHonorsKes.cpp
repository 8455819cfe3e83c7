/*
 * Matches a hand with four kes when all four are honours; the pair is not looked at.
 */
#include "rules/mjGuoBiao/reference/point/FourHonorsKes.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

FourHonorsKes::FourHonorsKes() : GuoBiaoPointDataBase(FOUR_HONORS_KES) {}

bool FourHonorsKes::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  const auto& kes = data.getAllKeCardData();
  // Three honour kes and a suited one stop at a count of 3.
  return kes.size() == 4 && R::countIf(kes, [](auto& c) { return c.isHonorCard(); }) == 4;
}

}  // namespace mj::reference
