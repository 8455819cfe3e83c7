#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Exactly two of the three suits; honours are ignored.
class OneVoidedSuit : public GuoBiaoPointDataBase {
 public:
  OneVoidedSuit();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
