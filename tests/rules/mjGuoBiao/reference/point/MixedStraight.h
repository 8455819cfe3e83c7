/*
 * Declares a pattern with two entry points: isMatch tests the hand, getMatchCount works through
 * the caller's set account.
 */
#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// 1-2-3, 4-5-6 and 7-8-9 in three suits.
class MixedStraight : public GuoBiaoPointDataBase {
 public:
  MixedStraight();
  bool isMatch(const MjData& data) const override;
  int getMatchCount(const MjData& data, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj::reference
