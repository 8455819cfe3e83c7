#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Self-drawn win on the last tile of the wall.
class SelfDrawLastCard : public GuoBiaoPointDataBase {
 public:
  SelfDrawLastCard();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
