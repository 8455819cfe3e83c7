#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Seven pairs holding the three dragons.
class ThreeDragonsSevenPairs : public GuoBiaoPointDataBase {
 public:
  ThreeDragonsSevenPairs();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
