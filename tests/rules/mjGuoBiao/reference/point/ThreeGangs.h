/*
 * Declares the pattern decided by the total number of kongs.
 */
#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Three kongs.
class ThreeGangs : public GuoBiaoPointDataBase {
 public:
  ThreeGangs();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
