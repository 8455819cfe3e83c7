#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Two suited kes of one number; honour kes are ignored.
// Counted once for every two sets that the account-once rule still lets combine (GuoBiaoSetAccount),
// as the published rules count it.
class DoubleKe : public GuoBiaoPointDataBase {
 public:
  DoubleKe();
  bool matches(const GuoBiaoHandFacts& facts) const override;
  int getMatchCount(const GuoBiaoHandFacts& facts, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj
