#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// No claimed meld and a win on another seat's tile.
class ConcealedHand : public GuoBiaoPointDataBase {
 public:
  ConcealedHand();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
