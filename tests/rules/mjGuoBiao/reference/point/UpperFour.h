/*
 * Declares the pattern that asks each group whether it is upper-four.
 */
#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Every group within 6-9.
class UpperFour : public GuoBiaoPointDataBase {
 public:
  UpperFour();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
