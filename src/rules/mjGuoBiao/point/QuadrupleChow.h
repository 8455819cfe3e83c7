#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Four equal chows of one suit.
// It joins all four chows, so the account-once rule (GuoBiaoSetAccount) lets no later chow
// combination count beside it, as the published rules have it.
class QuadrupleChow : public GuoBiaoPointDataBase {
 public:
  QuadrupleChow();
  bool matches(const GuoBiaoHandFacts& facts) const override;
  int getMatchCount(const GuoBiaoHandFacts& facts, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj
