#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// No meld laid open and a self-drawn win. A kong added to a claimed pung opens the hand: its pung
// was claimed from a discard, and the published rules count it so.
class FullyConcealed : public GuoBiaoPointDataBase {
 public:
  FullyConcealed();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
