#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Seven pairs holding the four winds.
class FourWindsSevenPairs : public GuoBiaoPointDataBase {
 public:
  FourWindsSevenPairs();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
