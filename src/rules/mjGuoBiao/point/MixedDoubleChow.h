#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Equal chows in two suits.
// Counted once for every two sets that the account-once rule still lets combine (GuoBiaoSetAccount),
// as the published rules count it.
class MixedDoubleChow : public GuoBiaoPointDataBase {
 public:
  MixedDoubleChow();
  bool matches(const GuoBiaoHandFacts& facts) const override;
  int getMatchCount(const GuoBiaoHandFacts& facts, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj
