#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Every group within 1-4.
class LowerFour : public GuoBiaoPointDataBase {
 public:
  LowerFour();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
