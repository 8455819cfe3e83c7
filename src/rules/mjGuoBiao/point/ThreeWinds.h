#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Exactly three wind kes.
class ThreeWinds : public GuoBiaoPointDataBase {
 public:
  ThreeWinds();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
