/*
 * Declares the three-kongs pattern, decided by a count of the kongs.
 */
#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Three kongs.
class ThreeGangs : public GuoBiaoPointDataBase {
 public:
  ThreeGangs();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
