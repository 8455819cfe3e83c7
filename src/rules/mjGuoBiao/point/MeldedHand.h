#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Four melds claimed from discards and a win on a discard.
class MeldedHand : public GuoBiaoPointDataBase {
 public:
  MeldedHand();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
