#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Three kongs.
class ThreeGangs : public GuoBiaoPointDataBase {
 public:
  ThreeGangs();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
