#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Two chows of one suit, six numbers in a row.
// Counted once for every two sets that the account-once rule still lets combine (GuoBiaoSetAccount),
// as the published rules count it.
class ShortStraight : public GuoBiaoPointDataBase {
 public:
  ShortStraight();
  bool matches(const GuoBiaoHandFacts& facts) const override;
  int getMatchCount(const GuoBiaoHandFacts& facts, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj
