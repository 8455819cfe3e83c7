#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Every group within 6-9.
class UpperFour : public GuoBiaoPointDataBase {
 public:
  UpperFour();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
