#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Four chows of one suit rising by one, or all by two; steps may not be mixed.
// It joins all four chows, so the account-once rule (GuoBiaoSetAccount) lets no later chow
// combination count beside it, as the published rules have it.
class FourPureShiftedChows : public GuoBiaoPointDataBase {
 public:
  FourPureShiftedChows();
  bool matches(const GuoBiaoHandFacts& facts) const override;
  int getMatchCount(const GuoBiaoHandFacts& facts, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj
