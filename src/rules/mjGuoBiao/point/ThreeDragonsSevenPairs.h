#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Seven pairs holding the three dragons.
class ThreeDragonsSevenPairs : public GuoBiaoPointDataBase {
 public:
  ThreeDragonsSevenPairs();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
