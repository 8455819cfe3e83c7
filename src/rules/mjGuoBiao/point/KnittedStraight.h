#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// A knitted-straight group.
class KnittedStraight : public GuoBiaoPointDataBase {
 public:
  KnittedStraight();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
