#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Seven pairs holding the four winds.
class FourWindsSevenPairs : public GuoBiaoPointDataBase {
 public:
  FourWindsSevenPairs();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
