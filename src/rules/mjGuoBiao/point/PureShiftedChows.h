#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Three chows of one suit rising by one, or by two.
// Counted once for three chows that the account-once rule still lets combine (GuoBiaoSetAccount),
// as the published rules count it.
class PureShiftedChows : public GuoBiaoPointDataBase {
 public:
  PureShiftedChows();
  bool matches(const GuoBiaoHandFacts& facts) const override;
  int getMatchCount(const GuoBiaoHandFacts& facts, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj
