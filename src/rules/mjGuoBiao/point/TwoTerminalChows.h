#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// 1-2-3 and 7-8-9 of one suit.
// Counted once for every two sets that the account-once rule still lets combine (GuoBiaoSetAccount),
// as the published rules count it.
class TwoTerminalChows : public GuoBiaoPointDataBase {
 public:
  TwoTerminalChows();
  bool matches(const GuoBiaoHandFacts& facts) const override;
  int getMatchCount(const GuoBiaoHandFacts& facts, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj
