#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Two equal chows of one suit.
// Counted once for every two sets that the account-once rule still lets combine (GuoBiaoSetAccount),
// as the published rules count it.
class PureDoubleChow : public GuoBiaoPointDataBase {
 public:
  PureDoubleChow();
  bool matches(const GuoBiaoHandFacts& facts) const override;
  int getMatchCount(const GuoBiaoHandFacts& facts, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj
