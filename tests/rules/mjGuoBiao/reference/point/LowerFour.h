/*
 * Declares a whole-hand range check that keeps no fields of its own.
 */
#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Every group within 1-4.
class LowerFour : public GuoBiaoPointDataBase {
 public:
  LowerFour();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
