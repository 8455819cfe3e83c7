#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Two 1-2-3 and two 7-8-9 chows of one suit with a pair of 5 of that suit.
// It joins all four chows, so the account-once rule (GuoBiaoSetAccount) lets no later chow
// combination count beside it, as the published rules have it.
class PureTerminalChows : public GuoBiaoPointDataBase {
 public:
  PureTerminalChows();
  bool matches(const GuoBiaoHandFacts& facts) const override;
  int getMatchCount(const GuoBiaoHandFacts& facts, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj
