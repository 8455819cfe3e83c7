#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Three kes of one suit rising by one.
class PureShiftedKes : public GuoBiaoPointDataBase {
 public:
  PureShiftedKes();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
