#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Always; the scoring adds it alone when nothing else matched.
class ChickenHand : public GuoBiaoPointDataBase {
 public:
  ChickenHand();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
