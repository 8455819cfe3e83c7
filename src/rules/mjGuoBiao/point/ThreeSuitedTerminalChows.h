#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// 1-2-3 and 7-8-9 in each of two suits with a pair of 5 of the third.
// It joins all four chows, so the account-once rule (GuoBiaoSetAccount) lets no later chow
// combination count beside it, as the published rules have it.
class ThreeSuitedTerminalChows : public GuoBiaoPointDataBase {
 public:
  ThreeSuitedTerminalChows();
  bool matches(const GuoBiaoHandFacts& facts) const override;
  int getMatchCount(const GuoBiaoHandFacts& facts, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj
