#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Kes in the three suits rising by one.
class MixedShiftedKes : public GuoBiaoPointDataBase {
 public:
  MixedShiftedKes();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
