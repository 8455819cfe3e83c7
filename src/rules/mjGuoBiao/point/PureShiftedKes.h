#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Three kes of one suit rising by one.
class PureShiftedKes : public GuoBiaoPointDataBase {
 public:
  PureShiftedKes();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
