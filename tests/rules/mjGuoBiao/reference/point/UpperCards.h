/*
 * Declares the pattern that asks each group whether it is upper.
 */
#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Every group within 7-9.
class UpperCards : public GuoBiaoPointDataBase {
 public:
  UpperCards();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
