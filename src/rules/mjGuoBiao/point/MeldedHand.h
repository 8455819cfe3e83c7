#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Four melds laid open and a win on a discard. A kong added to a claimed pung is one of them: its
// pung was claimed from a discard, so the published rules count it as open, not as the hand's own.
class MeldedHand : public GuoBiaoPointDataBase {
 public:
  MeldedHand();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
