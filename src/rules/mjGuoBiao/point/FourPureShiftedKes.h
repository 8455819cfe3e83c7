#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Four kes of one suit rising by one.
class FourPureShiftedKes : public GuoBiaoPointDataBase {
 public:
  FourPureShiftedKes();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
