#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Three equal chows of one suit.
// Counted once for three chows that the account-once rule still lets combine (GuoBiaoSetAccount),
// as the published rules count it.
class PureTripleChow : public GuoBiaoPointDataBase {
 public:
  PureTripleChow();
  bool matches(const GuoBiaoHandFacts& facts) const override;
  int getMatchCount(const GuoBiaoHandFacts& facts, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj
