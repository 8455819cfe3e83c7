/*
 * Declares the thirteen-orphans pattern, whose test needs only the hand facts.
 */
#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Thirteen orphans.
class ThirteenOrphans : public GuoBiaoPointDataBase {
 public:
  ThirteenOrphans();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
