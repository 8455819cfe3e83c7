/*
 * Declares a whole-hand range check that adds no state to its base.
 */
#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Every group within 4-6.
class MiddleCards : public GuoBiaoPointDataBase {
 public:
  MiddleCards();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
