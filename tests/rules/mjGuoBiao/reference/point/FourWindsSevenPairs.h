#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Seven pairs holding the four winds.
class FourWindsSevenPairs : public GuoBiaoPointDataBase {
 public:
  FourWindsSevenPairs();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
