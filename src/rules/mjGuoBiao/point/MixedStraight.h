#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// 1-2-3, 4-5-6 and 7-8-9 in three suits.
// Counted once for three chows that the account-once rule still lets combine (GuoBiaoSetAccount),
// as the published rules count it.
class MixedStraight : public GuoBiaoPointDataBase {
 public:
  MixedStraight();
  bool matches(const GuoBiaoHandFacts& facts) const override;
  int getMatchCount(const GuoBiaoHandFacts& facts, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj
