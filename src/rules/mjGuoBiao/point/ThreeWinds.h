#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Exactly three wind kes.
class ThreeWinds : public GuoBiaoPointDataBase {
 public:
  ThreeWinds();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
