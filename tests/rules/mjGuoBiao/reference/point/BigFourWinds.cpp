/*
 * Matches a hand with four kes when all four are winds, without looking at the pair.
 */
#include "rules/mjGuoBiao/reference/point/BigFourWinds.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

BigFourWinds::BigFourWinds() : GuoBiaoPointDataBase(BIG_FOUR_WINDS) {}

bool BigFourWinds::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  const auto& kes = data.getAllKeCardData();
  // Size and count must both be 4, so no other ke slips in.
  return kes.size() == 4 && R::countIf(kes, [](auto& c) { return c.isWindCard(); }) == 4;
}

}  // namespace mj::reference
