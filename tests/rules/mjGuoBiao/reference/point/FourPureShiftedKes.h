#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Four kes of one suit rising by one.
class FourPureShiftedKes : public GuoBiaoPointDataBase {
 public:
  FourPureShiftedKes();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
