#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// No meld laid open and a win on another seat's tile. A kong added to a claimed pung opens the
// hand: its pung was claimed from a discard, and the published rules count it so.
class ConcealedHand : public GuoBiaoPointDataBase {
 public:
  ConcealedHand();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
