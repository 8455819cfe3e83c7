#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Three kes of one suit rising by one.
class PureShiftedKes : public GuoBiaoPointDataBase {
 public:
  PureShiftedKes();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
