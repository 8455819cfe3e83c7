#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Equal chows in the three suits.
// Counted once for three chows that the account-once rule still lets combine (GuoBiaoSetAccount),
// as the published rules count it.
class MixedTripleChow : public GuoBiaoPointDataBase {
 public:
  MixedTripleChow();
  bool matches(const GuoBiaoHandFacts& facts) const override;
  int getMatchCount(const GuoBiaoHandFacts& facts, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj
