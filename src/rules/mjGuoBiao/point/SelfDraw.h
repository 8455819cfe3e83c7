#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Self-drawn win.
class SelfDraw : public GuoBiaoPointDataBase {
 public:
  SelfDraw();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
