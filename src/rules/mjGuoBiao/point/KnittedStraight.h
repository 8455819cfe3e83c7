#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// A knitted-straight group.
class KnittedStraight : public GuoBiaoPointDataBase {
 public:
  KnittedStraight();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
