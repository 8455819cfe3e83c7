#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Four kes of one suit rising by one.
class FourPureShiftedKes : public GuoBiaoPointDataBase {
 public:
  FourPureShiftedKes();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
