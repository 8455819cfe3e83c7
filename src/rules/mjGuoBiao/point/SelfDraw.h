/*
 * Declares the self-draw pattern as one test over the hand facts.
 */
#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Self-drawn win.
class SelfDraw : public GuoBiaoPointDataBase {
 public:
  SelfDraw();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
