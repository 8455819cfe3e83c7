/*
 * Declares a check on how the hand was won, not on its tiles.
 */
#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Self-drawn win.
class SelfDraw : public GuoBiaoPointDataBase {
 public:
  SelfDraw();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
