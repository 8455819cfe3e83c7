#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Chows in the three suits rising by one.
// Counted once for three chows that the account-once rule still lets combine (GuoBiaoSetAccount),
// as the published rules count it.
class MixedShiftedChows : public GuoBiaoPointDataBase {
 public:
  MixedShiftedChows();
  bool matches(const GuoBiaoHandFacts& facts) const override;
  int getMatchCount(const GuoBiaoHandFacts& facts, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj
