#pragma once
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointDataBase.h"

namespace mj {

// Exactly three wind kes.
class ThreeWinds : public GuoBiaoPointDataBase {
 public:
  ThreeWinds();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
